#pragma once
// Offers up to three power cards drawn at random from those available; the player taps one, which
// takes it, and the popup closes once the card's choice has been animated. Pressing and holding
// the press area fades the whole popup out, so the board behind it shows, and letting go (or
// sliding off the area) fades it back in.
#include "Scripts/UI/Base/PopupUI.h"
#include "engine/core/Life.h"
#include "engine/core/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"

class UIPowerCardPopup : public PopupUI {
public:
    static constexpr int kMaxCards = 3;

    // A card has been chosen in this showing; taps on the cards are ignored from then on.
    bool IsClick = false;

    // Set by the template.
    const engine::Template* cardTemplate = nullptr;  // each card shown is made from it
    // The cards' parent: they stack top to bottom, cardSpacing apart, centred on it.
    engine::Handle<engine::RectTransform> contentTransform;
    float cardSpacing = 300;  // layout units
    engine::Handle<engine::EventTrigger> eventTrigger;  // the hold-to-peek press area; may be absent
    engine::Handle<engine::CanvasGroup> canvasGroup;
    float holdDuration = 0.5f;  // seconds of the fade-out while held
    float fadeDuration = 0.25f;  // seconds of the fade-in after the release

    bool isHolding = false;

    using PopupUI::Initialize;
    // Fills the popup with up to three of the available cards, shuffled. Cards of an earlier
    // showing stay: a popup that is not kept starts empty each time.
    void Initialize();

    void OnPointerDown();
    // Nothing unless a press is held.
    void OnPointerUp();
    // Smoothstep to targetAlpha in frame time; a fade-out stops where it stands once the press
    // has ended.
    engine::Routine FadeToAlpha(float targetAlpha, float duration);
    // Wires the press area's press, release and exit; nothing without a press area.
    void SetupEventTrigger();

protected:
    void Start() override;

private:
    void StartFade(float targetAlpha, float duration);

    // Stops with the popup when it is hidden or destroyed.
    engine::RoutineHandle fade_;
};
