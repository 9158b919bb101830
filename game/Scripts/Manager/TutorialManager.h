#pragma once
// The first level's lesson: while the stored level is 1, each time level 1 has been loaded (after
// its dialogue) an animated hand shows how to drag the first card and then the second onto the
// board, with the fight button hidden, and then taps on the fight button until it is pressed.
// The run advances on the card row's own "card bought" signal: buying the last card of a hand
// deals a new one at once, which clears every card's bought flag in the same frame.
#include <vector>

#include "Scripts/Common/SkeletonGraphicHandle.h"
#include "Scripts/Common/Singleton.h"
#include "Scripts/Level/Coordinate.h"
#include "engine/core/Event.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"

class LevelController;
class UICardDisplay;
class UIIngameScreen;

class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr int kTutorialLevel = 1;
    // The hand glides from the card to its cell, rests there and starts again.
    static constexpr float kGlideSeconds = 1.5f;
    static constexpr float kRepeatSeconds = 3;
    static constexpr const char* kClickAnimation = "click";

    // Set in the scene: the hand, drawn above the in-game screen and below the popups; hidden
    // while no lesson runs.
    engine::Handle<engine::RectTransform> handRect;
    engine::Handle<SkeletonGraphicHandle> skeletonGraphic;

    // Where the hand takes the first and the second card.
    static Coordinate FirstCell() { return {2, 3}; }
    static Coordinate SecondCell() { return {2, 2}; }

    // A level has finished loading: the lesson starts when the stored level is 1.
    void OnLevelLoaded(LevelController& controller);
    // The lesson, from the first card to the press of the fight button.
    engine::Routine TutLevel1(LevelController& controller);
    // The fight button was pressed in the last step: the hand goes away.
    void Complete();

    bool isRunning() const { return static_cast<bool>(run_); }
    // The card the hand points at now, if any.
    UICardDisplay* target() const { return target_.Get(); }

protected:
    void Start() override;

private:
    // The hand from the card to the cell, again every few seconds, until the hand's tweens die.
    void GlideToCell(Coordinate cell);
    // Points at the card of the row at index and waits until it has been bought (or the screen
    // has gone); whether the lesson goes on.
    engine::Routine WaitForCard(size_t index, Coordinate cell, bool& goesOn);
    bool WasBought(const UICardDisplay* card) const;
    void StopHand();
    void ShowHand(bool shown);

    engine::Handle<UICardDisplay> target_;
    bool active_ = false;  // the current step still waits
    engine::Handle<UIIngameScreen> screen_;
    std::vector<engine::Handle<UICardDisplay>> bought_;  // since the lesson began
    engine::Event<LevelController&>::Connection levelLoaded_;
    engine::Event<UICardDisplay&>::Connection cardBought_;
    engine::EventToken completeToken_{};
    engine::RoutineHandle run_;
};
