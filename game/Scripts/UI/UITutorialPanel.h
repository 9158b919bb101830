#pragma once
// Lifts one button above a dark overlay, points a hand at it and waits for its press: the button
// is drawn and hit on a sorting canvas of its own while the overlay shows, and a highlight ring
// closes in on it before it can be pressed.
#include <functional>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UITutorialPanel : public engine::Component {
public:
    // Seconds of game time before the overlay shows, and of the highlight's closing in.
    static constexpr float kOverlayDelay = 0.1f;
    static constexpr float kFocusSeconds = 0.5f;
    // Above the overlay, which is drawn with the canvas it lies on.
    static constexpr int kLiftedSortingOrder = 1;

    // Set in the template.
    engine::Handle<engine::SkeletonGraphic> handAnim;
    engine::Handle<engine::RectTransform> hand;
    engine::Handle<engine::Image> imgFocus;    // the ring around the lifted button
    engine::Handle<engine::GameObject> holder;  // the overlay

    // Lifts button after delay seconds and calls callback (when given) once it has been pressed.
    void TutorialClick(engine::Button& button, float delay, std::function<void()> callback);

private:
    engine::Routine Lift(engine::Handle<engine::Button> button, float delay, std::function<void()> callback);
    void Release(engine::Button& button, std::function<void()> callback);
    // The overlay goes, also when the button died before its press: it would take every press.
    void TakeDown();

    engine::Handle<engine::Canvas> liftedCanvas_;
    engine::EventToken pressToken_{};
};
