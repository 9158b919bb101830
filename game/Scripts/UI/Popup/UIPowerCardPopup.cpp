#include "Scripts/UI/Popup/UIPowerCardPopup.h"

#include <string>
#include <utility>

#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/Popup/UIPopupLayout.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr glm::vec2 kPanelSize{860, 900};
constexpr glm::vec2 kCardSize{700, 150};
constexpr float kFirstCardY = 160;
constexpr float kCardStep = 190;
const engine::Color kTitle = engine::Color::Rgb(0xE8A33C);
}  // namespace

void UIPowerCardPopup::Awake() {
    engine::GameObject& panel = popup_layout::BuildPanel(*this, kPanelSize);
    popup_layout::AddRow(panel, "Title", 340, 72, kTitle).SetText("Power Card");
    engine::GameObject* content = panel.scene().CreateGameObject("Content", &panel);
    content->AddComponent<engine::RectTransform>()->StretchToParent();
    contentTransform = content;
}

void UIPowerCardPopup::Initialize() {
    IsClick = false;
    GameManager* game = GameManager::Instance();
    std::vector<PowerCardInfo> cards = game->GetAvailablePowerCards();
    engine::Random& random = engine::Runtime::Current().random();
    int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) std::swap(cards[i], cards[random.Range(i, count)]);
    if (count > kMaxOffered) cards.resize(kMaxOffered);
    offered = std::move(cards);

    for (size_t i = 0; i < offered.size(); ++i) {
        const PowerCardInfo& card = offered[i];
        std::string caption = card.powerCardName + "  +" + std::to_string(game->GetNextPowerCard(card.powerCardType));
        engine::Button& button =
            engine::widgets::MakeButton(*contentTransform, "Card", caption, engine::widgets::style::kSecondary);
        button.gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta(kCardSize);
        popup_layout::PlaceAt(button, kFirstCardY - kCardStep * static_cast<float>(i));
        int index = static_cast<int>(i);
        button.onClick.Add([this, index] { SelectCard(index); });
        cardButtons_.emplace_back(&button);
    }
    engine::Tweens::DelayedCall(kChoiceDelay, [this] { SelectCard(0); }).SetRealTime().SetLink(this);
}

void UIPowerCardPopup::SelectCard(int index) {
    if (IsClick || !isShowing()) return;
    IsClick = true;
    if (index >= 0 && index < static_cast<int>(offered.size()))
        GameManager::Instance()->ApplyPowerCard(offered[index].powerCardType);
    Hide();
}

engine::Button* UIPowerCardPopup::CardButton(int index) const {
    return index >= 0 && index < static_cast<int>(cardButtons_.size()) ? cardButtons_[index].Get() : nullptr;
}
