/*
 * Sets up one power card with its description, icon and stars, and carries out the choice when it
 * is tapped. A tap locks the popup, applies the card, plays a scale tween, then fills the
 * remembered star or calls the select callback directly. uIStars links the two halves:
 * InstantiateStar picks the star that SelectCard later fills.
 */
#include "Scripts/UI/Popup/UIPowerCardItem.h"

#include <utility>

#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/Popup/UIPowerCardPopup.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace {

// Room between two stars of a row, in star widths.
constexpr float kStarGap = 0.2f;

// Each format has one "{0}", which DescriptionText replaces with the amount. A new card type needs
// its own case here, or its description stays empty.
const char* DescriptionFormat(PowerCardType powerCardType) {
    switch (powerCardType) {
        case PowerCardType::IncreaseCritRate: return "Increased Critical Rate <color=#32FF32>{0}%</color>";
        case PowerCardType::IncreaseCritDamage: return "Increased Critical Damage <color=#32FF32>{0}%</color>";
        case PowerCardType::IncreaseDamage: return "Increased Damage <color=#32FF32>{0}%</color>";
        case PowerCardType::BounsCoin: return "<color=#32FF32>{0}x</color> Coin";
        case PowerCardType::IncreaseMiss: return "Increased Miss Rate <color=#32FF32>{0}%</color>";
        case PowerCardType::RecyclingBin:
            return "Refund <color=#32FF32>100%</color> coins, but reduces damage by <color=#FF3030>{0}</color>%.";
        case PowerCardType::IncreaseSpeedEletric: return "Increase Speed Eletric <color=#32FF32>{0}%</color>";
        case PowerCardType::IncreaseDoubleShoot: return "Increase Double Shoot <color=#32FF32>{0}%</color>";
        case PowerCardType::BuffGun: return "Random 1 gun for <color=#32FF32>{0} seconds</color> with no cooldown";
        case PowerCardType::RandomUpgradeGun: return "Random upgrade <color=#32FF32>{0}</color> gun ";
    }
    return "";
}

}  // namespace

// Call it once for a card object: the icon, the stars and the tap listener are added, not
// replaced.
void UIPowerCardItem::Initialize(UIPowerCardPopup* popup, const PowerCardInfo& powerCardInfo,
                                 std::function<void()> onSelect) {
    gameObject().SetActive(true);
    uIPowerCardPopup = popup;
    // Set before InstantiateStar, which reads the member to choose the stars.
    powerCardType = powerCardInfo.powerCardType;
    onSelect_ = std::move(onSelect);
    SetIcon(powerCardInfo.powerCardIcon);
    int amount = GameManager::Instance()->GetNextPowerCard(powerCardType);
    descriptionText->SetText(DescriptionText(powerCardType, amount));
    InstantiateStar();
    selectButton->onClick.Add([this] { OnTap(); });
}

std::string UIPowerCardItem::DescriptionText(PowerCardType powerCardType, int amount) {
    std::string text = DescriptionFormat(powerCardType);
    // Only the first "{0}" is replaced, 3 characters long. For IncreaseDamage with amount 15 the
    // coloured part reads "15%". A text without the mark is returned unchanged.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(amount));
    return text;
}

void UIPowerCardItem::InstantiateStar() {
    switch (powerCardType) {
        case PowerCardType::BounsCoin:
        case PowerCardType::BuffGun:
        case PowerCardType::RandomUpgradeGun: return;
        // This card has a single empty star, with no level behind it, that fills when the card is
        // chosen.
        case PowerCardType::RecyclingBin: uIStars = &AddStar(0, 0); return;
        default: break;
    }
    int level = GameManager::Instance()->GetPowerCardLevel(powerCardType);
    for (int i = 0; i < kLevelStars; ++i) {
        UIStar& star = AddStar(i, i < level ? 1.0f : 0.0f);
        // The first star not yet earned is remembered. At level 2, stars 0 and 1 are full and star
        // 2 is the one to fill. At kLevelStars or above none matches, so no star is picked here.
        if (i == level) uIStars = &star;
    }
}

UIStar& UIPowerCardItem::AddStar(int index, float amount) {
    engine::GameObject* object = engine::Instantiate(*starImage, &contentStar->gameObject());
    auto* rect = object->GetComponent<engine::RectTransform>();
    float width = rect->sizeDelta().x;
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    // Anchored to the left middle, so x is the star's centre from the left edge, given a centred
    // pivot. Stars 50 wide sit at 25, 85 and 145, with a gap of 10 between them.
    rect->SetAnchoredPosition({width / 2 + index * width * (1 + kStarGap), 0});
    UIStar& star = *object->GetComponent<UIStar>();
    star.FillImage(amount, false);
    object->SetActive(true);
    return star;
}

void UIPowerCardItem::OnTap() {
    // The flag belongs to the popup, not the card, so the first tap also blocks the other cards
    // that share it.
    if (!uIPowerCardPopup || uIPowerCardPopup->IsClick) return;
    uIPowerCardPopup->IsClick = true;
    SelectCard();
}

void UIPowerCardItem::SelectCard() {
    // Applied before the tween starts, so the card's effect does not depend on the animation
    // finishing.
    GameManager::Instance()->ApplyPowerCard(powerCardType);
    engine::Tweens::Scale(transform(), glm::vec3(kPopScale), kPopSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetRealTime()
        .SetTag(this)
        .OnComplete([this] {
            // With a star to fill, the callback is handed to the fill; without one it is called
            // here, so the choice is reported either way.
            if (uIStars) uIStars->FillImage(1, true, onSelect_);
            else if (onSelect_) onSelect_();
        });
}

// The tween's completion captures this, so it must not outlive the card.
void UIPowerCardItem::OnDestroy() { engine::Tweens::Kill(this); }

void UIPowerCardItem::SetIcon(const std::string& icon) {
    // A card without an icon name, or whose picture does not load, keeps iconImage as the template
    // made it.
    if (icon.empty()) return;
    const engine::Template* picture = engine::Runtime::Current().resources().Load(icon);
    if (picture) engine::Instantiate(*picture, &iconImage->gameObject());
}
