/*
 * Runs the lesson as one coroutine, restarted when a level finishes loading while the stored level
 * is 1. TutLevel1 awaits WaitForCard once per card, then waits on the fight button; bought_,
 * filled by the card row's signal, ends the card steps, and active_, cleared by Complete, ends the
 * last one. The hand's tweens carry handRect as their tag, so one Kill stops both the glide and
 * its pending repeat. StopHand is the common way out and has to leave the hand ready for another
 * run.
 */
#include "Scripts/Manager/TutorialManager.h"

#include <algorithm>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Screen/UICardDisplay.h"
#include "Scripts/UI/Screen/UICardPanel.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void TutorialManager::Start() {
    ShowHand(false);
    // The connection is kept in a member because it has to outlast Start: levels load later, and
    // possibly more than once.
    levelLoaded_ = LevelController::OnLoadLevel.Connect([this](LevelController& controller) { OnLevelLoaded(controller); });
}

void TutorialManager::OnLevelLoaded(LevelController& controller) {
    if (DataManager::Level() != kTutorialLevel) return;
    // A replay of the level starts the lesson afresh.
    if (run_) StopCoroutine(run_);
    // A lesson stopped at its last step has left its handler on the button; without this a replay
    // would add a second one beside it.
    if (screen_ && screen_->fightButton) screen_->fightButton->onClick.Remove(completeToken_);
    StopHand();
    run_ = StartCoroutine(TutLevel1(controller));
}

engine::Routine TutorialManager::TutLevel1(LevelController&) {
    ShowHand(true);
    screen_ = UIManager::Instance()->GetScreen<UIIngameScreen>();
    bought_.clear();
    // Connected before the first wait, so a purchase made at any point of the two card steps is
    // recorded.
    if (screen_ && screen_->cardPanel)
        cardBought_ = screen_->cardPanel->OnCardBought.Connect(
            [this](UICardDisplay& card) { bought_.emplace_back(&card); });
    if (screen_ && screen_->fightButton) screen_->fightButton->gameObject().SetActive(false);

    bool goesOn = true;
    // WaitForCard writes its answer into goesOn, a local of this coroutine; the reference stays
    // valid because this frame is suspended, not destroyed, while it awaits.
    co_await WaitForCard(0, FirstCell(), goesOn);
    if (goesOn) co_await WaitForCard(1, SecondCell(), goesOn);
    cardBought_ = {};
    if (!goesOn || !screen_->fightButton) {
        StopHand();
        co_return;
    }

    // The repeat call is still pending and target_ still names the second card, so without this
    // Kill the hand would jump from the button back to the card.
    engine::Tweens::Kill(handRect.Get());
    engine::Button& fight = *screen_->fightButton;
    fight.gameObject().SetActive(true);
    completeToken_ = fight.onClick.Add([this] { Complete(); });
    // On the button's middle, wherever its pivot lies.
    glm::vec3 at = fight.transform().position();
    if (auto* rect = fight.gameObject().GetComponent<engine::RectTransform>()) at = glm::vec3(rect->ScreenRect().center(), at.z);
    if (handRect) handRect->transform().SetPosition(at);
    if (skeletonGraphic) skeletonGraphic->PlayAnimation(kClickAnimation, 0, 0, true, false);
    // Tells the two endings of the wait apart: a press goes through Complete, which clears active_
    // and has already stopped the hand, while a vanished screen leaves it true.
    active_ = true;
    co_await engine::WaitWhile{[this] { return active_ && screen_; }};
    if (active_) StopHand();  // the screen went away unpressed
}

engine::Routine TutorialManager::WaitForCard(size_t index, Coordinate cell, bool& goesOn) {
    engine::Tweens::Kill(handRect.Get());
    UICardPanel* row = screen_ ? screen_->cardPanel.Get() : nullptr;
    // An index past the end of the row gives no target, and the lesson then stops instead of
    // waiting for a card that cannot be bought.
    target_ = row && index < row->listCard.size() ? row->listCard[index].Get() : nullptr;
    if (!target_) {
        goesOn = false;
        co_return;
    }
    GlideToCell(cell);
    active_ = true;
    // Checks every purchase since the lesson began, so a card bought ahead of its turn lets its
    // step pass without another purchase.
    co_await engine::WaitWhile{[this] { return screen_ && !WasBought(target_.Get()); }};
    active_ = false;
    goesOn = static_cast<bool>(screen_);
}

bool TutorialManager::WasBought(const UICardDisplay* card) const {
    return std::any_of(bought_.begin(), bought_.end(), [card](const auto& bought) { return bought.Get() == card; });
}

// Puts the hand back on the card, starts one glide and schedules itself again, so the loop lasts
// until the tag is killed or the hand or card is gone. The card's position is read afresh on each
// round.
void TutorialManager::GlideToCell(Coordinate cell) {
    if (!handRect || !target_) return;
    engine::Transform& hand = handRect->transform();
    hand.SetPosition(target_->transform().position());
    glm::vec3 screen(cell.x, cell.y, 0);
    if (engine::Camera* camera = engine::Camera::main()) screen = camera->WorldToScreenPoint(screen);
    // The hand's transform is in screen pixels under the canvas, whatever the canvas's scale.
    engine::Tweens::Move(hand, {screen.x, screen.y, hand.position().z}, kGlideSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTag(handRect.Get());
    // Counted from the start of the glide, not its end: with 3 s here and a 1.5 s glide, about
    // half of each round is left for resting on the cell.
    engine::Tweens::DelayedCall(kRepeatSeconds, [this, cell] { GlideToCell(cell); })
        .SetRealTime()
        .SetTag(handRect.Get())
        .SetLink(this);
}

void TutorialManager::Complete() {
    active_ = false;
    if (screen_ && screen_->fightButton) screen_->fightButton->onClick.Remove(completeToken_);
    StopHand();
}

void TutorialManager::StopHand() {
    target_ = nullptr;
    engine::Tweens::Kill(handRect.Get());
    // At rest again, so the next lesson glides without clicking and can start its click afresh.
    if (skeletonGraphic) {
        skeletonGraphic->ResetAnimator();
        if (engine::SkeletonGraphic* graphic = skeletonGraphic->skeletonAnimation()) graphic->Initialize(true);
    }
    ShowHand(false);
}

void TutorialManager::ShowHand(bool shown) {
    if (handRect) handRect->gameObject().SetActive(shown);
}
