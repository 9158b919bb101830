#pragma once
// The card row of the in-game screen: the shop between waves. It shows the hand last dealt, one
// card per piece, reusing the cards it has made and making more from the card template when a
// hand is longer; cards beyond a shorter hand are hidden. When every card has been bought, the
// row deals itself a new hand for free.
#include <vector>

#include "Scripts/ItemData/ItemIngameSO.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Life.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"

class UICardDisplay;
class UIIngameScreen;

class UICardPanel : public engine::Component {
public:
    // Set in the screen's template.
    engine::Handle<engine::RectTransform> rectTransform;  // slid up and down by the screen
    const engine::Template* cardDisplayElement = nullptr;  // the card template
    engine::Handle<engine::RectTransform> cardHolder;     // the cards' parent
    float cardSpacing = 0;                                // layout units from one card's centre to the next

    std::vector<const ItemIngameSO*> items;               // the hand last dealt
    std::vector<engine::Handle<UICardDisplay>> listCard;  // every card made, in row order; never removed
    engine::Handle<UIIngameScreen> ingameScreen;
    // A card's piece has been placed and paid for; raised before a row left empty is refilled.
    engine::Event<UICardDisplay&> OnCardBought;

    void Initialize(UIIngameScreen* screen);
    // Deals a hand into the row; the dealt cards stand centred in the holder.
    void SetItem(const std::vector<const ItemIngameSO*>& newItems);
    // A card's piece has been bought: every price colour follows the gold, and a row with no
    // unbought card left (hidden cards count as unbought) is refilled for free.
    void OnCardSelected();

private:
    UICardDisplay* MakeCard();
    void ArrangeCards(size_t shown);
};
