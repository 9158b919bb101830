#pragma once
// The power-card popup as a player meets it: the popup on screen, its cards in order, and taps on
// them through the pointer.
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UIPowerCardItem.h"
#include "Scripts/UI/Popup/UIPowerCardPopup.h"
#include "engine/ui/RectTransform.h"
#include "support/Pointer.h"
#include "support/TestRuntime.h"

namespace testing_support {

// The power-card popup shown last while it is showing, else nullptr.
inline UIPowerCardPopup* ShownPowerCardPopup() {
    auto* popup = dynamic_cast<UIPowerCardPopup*>(UIManager::Instance()->CurrentPopup.Get());
    return popup && popup->isShowing() ? popup : nullptr;
}

// Top to bottom.
inline std::vector<UIPowerCardItem*> CardsOf(const UIPowerCardPopup& popup) {
    return popup.contentTransform->gameObject().GetComponentsInChildren<UIPowerCardItem>();
}

inline std::vector<PowerCardType> CardTypesOf(const UIPowerCardPopup& popup) {
    std::vector<PowerCardType> types;
    for (const UIPowerCardItem* card : CardsOf(popup)) types.push_back(card->powerCardType);
    return types;
}

inline void TapCard(TestRuntime& t, const UIPowerCardPopup& popup, int index) {
    TapAt(t, ScreenCentreOf(*CardsOf(popup).at(index)));
}

// Longer than the popup's opening, after which its cards stand still where they are tapped.
inline constexpr float kPowerCardOpeningSeconds = 0.5f;

// As a player takes a card of the popup on screen: once it has opened, a tap on the card.
inline void ChooseCard(TestRuntime& t, int index = 0) {
    t.StepSeconds(kPowerCardOpeningSeconds);
    if (UIPowerCardPopup* popup = ShownPowerCardPopup()) TapCard(t, *popup, index);
}

}  // namespace testing_support
