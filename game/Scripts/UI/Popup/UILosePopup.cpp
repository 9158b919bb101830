/*
 * Starts the picture's animation whenever the popup is shown and passes its button press to the
 * shared level-end step.
 */
#include "Scripts/UI/Popup/UILosePopup.h"

#include <utility>

#include "Scripts/UI/Popup/LevelEndGoOn.h"

void UILosePopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    if (continueButton) continueButton->onClick.Add([this] { Continue(); });
}

void UILosePopup::Show(std::function<void()> close) {
    PopupUI::Show(std::move(close));
    // The popup is already showing by now, so a missing picture costs only the animation.
    if (!graphicHandle) return;
    graphicHandle->PlayAnimation("animation", 0, 0, false, false);
    graphicHandle->AddAnimation("Idle", 0, true, 0);
}

void UILosePopup::Continue() { GoOnAfterLevelEnd(*this); }
