/*
 * Builds a title and a button in code, then lets either a press or a timer move the game on. Both
 * routes meet in GoOn, where the showing check lets just the first one through.
 */
#include "Scripts/UI/Popup/UILevelEndPopup.h"

#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/Popup/UIPopupLayout.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr glm::vec2 kPanelSize{820, 760};
const engine::Color kTitle = engine::Color::Rgb(0xE8A33C);
}  // namespace

// Must run before Initialize, which uses goOnButton without a check.
void UILevelEndPopup::Awake() {
    panel_ = &popup_layout::BuildPanel(*this, kPanelSize);
    titleText = &popup_layout::AddRow(*panel_, "Title", 250, 80, kTitle);
    titleText->SetText(title_);
    goOnButton = &engine::widgets::MakeButton(*panel_, "GoOnButton", buttonCaption_);
    // With a height of 760 this is -380 + 120 = -260, so the button sits 120 units above the
    // panel's bottom edge.
    popup_layout::PlaceAt(*goOnButton, -kPanelSize.y / 2 + 120);
}

void UILevelEndPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    goOnButton->onClick.Add([this] { GoOn(); });
}

void UILevelEndPopup::Show(std::function<void()> close) {
    PopupUI::Show(std::move(close));
    engine::Tweens::DelayedCall(kGoOnDelay, [this] { GoOn(); }).SetRealTime().SetLink(this);
}

void UILevelEndPopup::GoOn() {
    // Whichever of the press and the timer comes second finds the popup already hiding and stops
    // here.
    if (!isShowing()) return;
    Hide();
    GameManager::Instance()->Next();
}
