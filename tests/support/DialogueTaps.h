#pragma once
// A player reading a level's dialogue: taps on the popup until it closes.
#include "Popups.h"
#include "support/Pointer.h"
#include "support/TestRuntime.h"

namespace testing_support {

using autoplay::ShownDialoguePopup;

// Whether there was a dialogue to tap through.
inline bool TapThroughDialogue(TestRuntime& t) { return autoplay::TapThroughDialogue(t.runtime); }

}  // namespace testing_support
