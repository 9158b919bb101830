/*
 * Looks at the popup UIManager holds as current, casts it to the kind wanted and hands it out only
 * while it is showing. Whatever is then done to it goes through the pointer helpers of Touch, so
 * the game gets taps on the screen and no direct calls.
 */
#include "Popups.h"

#include "Scripts/UI/Base/PopupUI.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Touch.h"

namespace autoplay {

UIDialoguePopup* ShownDialoguePopup() {
    auto* popup = dynamic_cast<UIDialoguePopup*>(UIManager::Instance()->CurrentPopup.Get());
    return popup && popup->isShowing() ? popup : nullptr;
}

bool TapThroughDialogue(engine::Runtime& runtime) {
    UIDialoguePopup* popup = ShownDialoguePopup();
    if (!popup) return false;
    // The popup is looked up again before each tap, so the tapping ends once it no longer shows;
    // the cap of 100 ends it for a dialogue that stays open.
    for (int tap = 0; tap < 100 && ShownDialoguePopup(); ++tap) Press(runtime, *popup->nextButton);
    StepSeconds(runtime, PopupUI::kScalePunchCloseDelay);
    return true;
}

UIPowerCardPopup* ShownPowerCardPopup() {
    auto* popup = dynamic_cast<UIPowerCardPopup*>(UIManager::Instance()->CurrentPopup.Get());
    return popup && popup->isShowing() ? popup : nullptr;
}

std::vector<UIPowerCardItem*> CardsOf(const UIPowerCardPopup& popup) {
    return popup.contentTransform->gameObject().GetComponentsInChildren<UIPowerCardItem>();
}

void TapCard(engine::Runtime& runtime, const UIPowerCardPopup& popup, int index) {
    // at() throws std::out_of_range for an index past the cards, before anything is tapped.
    TapAt(runtime, ScreenCentreOf(*CardsOf(popup).at(index)));
}

void ChooseCard(engine::Runtime& runtime, int index) {
    StepSeconds(runtime, kPowerCardOpeningSeconds);
    if (UIPowerCardPopup* popup = ShownPowerCardPopup()) TapCard(runtime, *popup, index);
}

}  // namespace autoplay
