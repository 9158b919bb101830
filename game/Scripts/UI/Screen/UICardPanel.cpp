/*
 * Lays hands of pieces out on a pool of cards and notices when a hand is sold out. The screen
 * deals through SetItem, which sets up the cards and centres them. A bought card calls
 * OnCardSelected, which may ask the screen for a refresh and so lead back into SetItem before the
 * call returns.
 */
#include "Scripts/UI/Screen/UICardPanel.h"

#include <algorithm>

#include "Scripts/UI/Screen/UICardDisplay.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

void UICardPanel::Initialize(UIIngameScreen* screen) { ingameScreen = screen; }

void UICardPanel::SetItem(const std::vector<const ItemIngameSO*>& newItems) {
    items = newItems;
    if (newItems.size() < listCard.size()) {
        for (size_t i = 0; i < listCard.size(); ++i) {
            if (!listCard[i]) continue;
            if (i < newItems.size())
                listCard[i]->Setup(this, newItems[i]);
            else
                listCard[i]->gameObject().SetActive(false);  // keeps whether it was bought
        }
    } else {
        for (size_t i = 0; i < newItems.size(); ++i) {
            // MakeCard appends to listCard, so the next index again meets the end of the list.
            UICardDisplay* card = i < listCard.size() ? listCard[i].Get() : MakeCard();
            if (card) card->Setup(this, newItems[i]);
        }
    }
    ArrangeCards(newItems.size());
}

UICardDisplay* UICardPanel::MakeCard() {
    if (!cardDisplayElement || !cardHolder) return nullptr;
    engine::GameObject* object = engine::Instantiate(*cardDisplayElement, &cardHolder->gameObject());
    UICardDisplay* card = object ? object->GetComponent<UICardDisplay>() : nullptr;
    listCard.emplace_back(card);
    return card;
}

void UICardPanel::ArrangeCards(size_t shown) {
    // Three cards 200 apart start at -200 and go on to 0 and 200; a single card stands at 0.
    float first = -0.5f * cardSpacing * static_cast<float>(shown > 0 ? shown - 1 : 0);
    for (size_t i = 0; i < std::min(shown, listCard.size()); ++i) {
        if (!listCard[i]) continue;
        if (auto* rect = listCard[i]->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({first + cardSpacing * static_cast<float>(i), 0});
    }
}

void UICardPanel::OnCardSelected() {
    for (const auto& card : listCard)
        if (card) card->UpdatePrice();
    bool unbought =
        std::any_of(listCard.begin(), listCard.end(), [](const auto& card) { return card && !card->IsEmpty; });
    // Passing true makes the refresh free; the screen still turns it down outside preparation.
    if (!unbought && ingameScreen) ingameScreen->RefreshCard(true);
}
