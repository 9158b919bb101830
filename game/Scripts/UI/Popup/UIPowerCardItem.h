#pragma once
// One card of the power-card popup: the card's icon, what it gives when taken now, and a row of
// stars for the level it has reached in this run. A tap takes the card, unless the popup has had
// its choice already: the card pops, its next star fills, and then onSelect runs.
#include <functional>
#include <string>

#include "Scripts/ItemData/PowerCardInfo.h"
#include "Scripts/ItemData/PowerCardType.h"
#include "Scripts/UI/Popup/UIStar.h"
#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIPowerCardPopup;

class UIPowerCardItem : public engine::Component {
public:
    // The pop of a chosen card: its scale, and its length in real seconds.
    static constexpr float kPopScale = 1.2f;
    static constexpr float kPopSeconds = 0.1f;
    // The levelled cards' row of stars.
    static constexpr int kLevelStars = 3;

    // Set by the template.
    engine::Handle<engine::Button> selectButton;
    const engine::Template* starImage = nullptr;  // the star each star of the row is made from
    engine::Handle<engine::RectTransform> contentStar;  // the stars' row, laid out from its left end
    engine::Handle<engine::Image> iconImage;  // the icon's picture (a template named by the card's icon) goes in it
    engine::Handle<engine::Text> descriptionText;

    PowerCardType powerCardType = PowerCardType::IncreaseCritRate;
    // The star that fills when this card is chosen; empty when none is to fill.
    engine::Handle<UIStar> uIStars;
    engine::Handle<UIPowerCardPopup> uIPowerCardPopup;

    // Shows the card; onSelect runs once its choice has been animated.
    void Initialize(UIPowerCardPopup* popup, const PowerCardInfo& powerCardInfo, std::function<void()> onSelect);
    // What the card gives, with the amount in colour; empty for a kind it does not know.
    static std::string DescriptionText(PowerCardType powerCardType, int amount);
    // The row of stars for the card's kind and level.
    void InstantiateStar();
    // Takes the card and pops it, then fills its star.
    void SelectCard();

protected:
    void OnDestroy() override;

private:
    void OnTap();
    void SetIcon(const std::string& icon);
    UIStar& AddStar(int index, float amount);

    std::function<void()> onSelect_;
};
