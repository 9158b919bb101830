#pragma once
// The popups as a player meets them: the dialogue read on with taps until it closes, and the
// power-card choice answered with a tap on a card once it has opened.
#include <vector>

#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UIDialoguePopup.h"
#include "Scripts/UI/Popup/UIPowerCardItem.h"
#include "Scripts/UI/Popup/UIPowerCardPopup.h"
#include "engine/core/Runtime.h"

namespace autoplay {

// Longer than a power-card popup's opening, after which its cards stand still where they are tapped.
inline constexpr float kPowerCardOpeningSeconds = 0.5f;

UIDialoguePopup* ShownDialoguePopup();
// Taps the shown dialogue through, two taps a line at most, and waits for its closing; whether
// there was one.
bool TapThroughDialogue(engine::Runtime& runtime);

// The power-card popup shown last while it is showing, else nullptr.
UIPowerCardPopup* ShownPowerCardPopup();
// Top to bottom.
std::vector<UIPowerCardItem*> CardsOf(const UIPowerCardPopup& popup);
void TapCard(engine::Runtime& runtime, const UIPowerCardPopup& popup, int index);
// As a player takes a card of the popup on screen: once it has opened, a tap on the card.
void ChooseCard(engine::Runtime& runtime, int index = 0);

}  // namespace autoplay
