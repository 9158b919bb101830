#include "Scripts/UI/Popup/UIPowerCardPopup.h"

#include <string>
#include <utility>

#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/Base/UIPointer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

void UIPowerCardPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    panel = gameObject().AddComponent<UIPopupPanel>();
    panel->title = "Power Card";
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

    panel->lines.clear();
    for (const PowerCardInfo& card : offered)
        panel->lines.push_back(card.powerCardName + ": " + std::to_string(game->GetNextPowerCard(card.powerCardType)));
    engine::Tweens::DelayedCall(kChoiceDelay, [this] { SelectCard(0); }).SetRealTime().SetLink(this);
}

void UIPowerCardPopup::SelectCard(int index) {
    if (IsClick || !isShowing()) return;
    IsClick = true;
    if (index >= 0 && index < static_cast<int>(offered.size()))
        GameManager::Instance()->ApplyPowerCard(offered[index].powerCardType);
    Hide();
}

void UIPowerCardPopup::Update() {
    if (isShowing() && PressedAnywhere()) SelectCard(0);
}
