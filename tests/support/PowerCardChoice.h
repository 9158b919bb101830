#pragma once
// The power-card popup as a player meets it: the popup on screen, its cards in order, and taps on
// them through the pointer.
#include <vector>

#include "Popups.h"
#include "support/Pointer.h"
#include "support/TestRuntime.h"

namespace testing_support {

using autoplay::CardsOf;
using autoplay::kPowerCardOpeningSeconds;
using autoplay::ShownPowerCardPopup;

inline std::vector<PowerCardType> CardTypesOf(const UIPowerCardPopup& popup) {
    std::vector<PowerCardType> types;
    for (const UIPowerCardItem* card : CardsOf(popup)) types.push_back(card->powerCardType);
    return types;
}

inline void TapCard(TestRuntime& t, const UIPowerCardPopup& popup, int index) { autoplay::TapCard(t.runtime, popup, index); }
inline void ChooseCard(TestRuntime& t, int index = 0) { autoplay::ChooseCard(t.runtime, index); }

}  // namespace testing_support
