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
    // Above the board, which takes presses of its own.
    glm::vec2 spot = ScreenCentreOf(*popup->nextButton) * glm::vec2(1, 1.8f);
    for (int tap = 0; tap < 100 && ShownDialoguePopup(); ++tap) TapAt(t, spot);
    t.StepSeconds(PopupUI::kScalePunchCloseDelay);
    return true;
}

}  // namespace testing_support
