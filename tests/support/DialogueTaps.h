#pragma once
// A player reading a level's dialogue: taps on the popup until it closes.
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UIDialoguePopup.h"
#include "support/Pointer.h"
#include "support/TestRuntime.h"

namespace testing_support {

inline UIDialoguePopup* ShownDialoguePopup() {
    auto* popup = dynamic_cast<UIDialoguePopup*>(UIManager::Instance()->CurrentPopup.Get());
    return popup && popup->isShowing() ? popup : nullptr;
}

// Taps the shown dialogue through, two taps a line at most, and waits for its closing; whether
// there was one.
inline bool TapThroughDialogue(TestRuntime& t) {
    UIDialoguePopup* popup = ShownDialoguePopup();
    if (!popup) return false;
    for (int tap = 0; tap < 100 && ShownDialoguePopup(); ++tap) Press(t, *popup->nextButton);
    t.StepSeconds(PopupUI::kScalePunchCloseDelay);
    return true;
}

}  // namespace testing_support
