#pragma once
// Offers up to three power cards drawn at random from those available; a tap on one takes it and
// closes the popup. Until the popup's template exists it also takes the first offered card by
// itself a little after it is filled, so a run without a player goes on.
#include <vector>

#include "Scripts/ItemData/PowerCardInfo.h"
#include "Scripts/UI/Base/PopupUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/ui/Button.h"

class UIPowerCardPopup : public PopupUI {
public:
    static constexpr int kMaxOffered = 3;
    // Real seconds from filling to taking the first card without a tap.
    static constexpr float kChoiceDelay = 0.5f;

    // A card has been chosen in this showing; later choices are ignored.
    bool IsClick = false;
    std::vector<PowerCardInfo> offered;
    // The parent of the card buttons, one per offered card in order.
    engine::Handle<engine::GameObject> contentTransform;

    using PopupUI::Initialize;
    // Fills the popup with the cards to offer.
    void Initialize();
    // Takes the offered card at index and closes the popup.
    void SelectCard(int index);
    engine::Button* CardButton(int index) const;

protected:
    // Lays the view out, as its template would.
    void Awake() override;

private:
    std::vector<engine::Handle<engine::Button>> cardButtons_;
};
