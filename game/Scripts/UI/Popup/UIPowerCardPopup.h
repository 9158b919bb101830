#pragma once
// Offers up to three power cards drawn at random from those available. Until the popup's
// template exists it takes the first offered card by itself a little after it is filled, or at
// once on a press.
#include <vector>

#include "Scripts/ItemData/PowerCardInfo.h"
#include "Scripts/UI/Base/PopupUI.h"
#include "Scripts/UI/Popup/UIPopupPanel.h"
#include "engine/core/Life.h"

class UIPowerCardPopup : public PopupUI {
public:
    static constexpr int kMaxOffered = 3;
    // Real seconds from filling to taking the first card without a press.
    static constexpr float kChoiceDelay = 0.5f;

    // A card has been chosen in this showing; later choices are ignored.
    bool IsClick = false;
    std::vector<PowerCardInfo> offered;
    engine::Handle<UIPopupPanel> panel;

    void Initialize(UIManager* manager) override;
    // Fills the popup with the cards to offer.
    void Initialize();
    // Takes the offered card at index and closes the popup.
    void SelectCard(int index);

protected:
    void Update() override;
};
