/*
 * Runs an attack as a sequence of animations plus a timed shot, with a callback that may start one
 * more. QueueAttackSequence is the part a kind replaces: it queues the animations and returns when
 * the shot is due.
 */
#include "Scripts/Character/DoubleShotCharacter.h"

#include "Scripts/Extensions/RandomExtension.h"
#include "Scripts/ItemData/PowerCardType.h"
#include "Scripts/Manager/GameManager.h"

void DoubleShotCharacter::StartAttack() {
    if (!ChooseTarget()) {
        QueueIdle();
        return;
    }
    AttackWithCardRoll();
}

void DoubleShotCharacter::AttackWithCardRoll() {
    Attack([this] {
        // The card is read after the first shot has left, not when the attack starts. Without a
        // GameManager the chance is 0.
        GameManager* game = GameManager::Instance();
        int chance = game ? game->GetPowerCardData(PowerCardType::IncreaseDoubleShoot) : 0;
        if (RandomExtension::TryRandom(chance)) Attack(nullptr);
    });
}

void DoubleShotCharacter::Attack(std::function<void()> action) {
    ShotTiming timing = QueueAttackSequence();
    After(timing.seconds, timing.clock, [this, action = std::move(action)] {
        CreateBullet();
        if (action) action();
    });
}

DoubleShotCharacter::ShotTiming DoubleShotCharacter::QueueAttackSequence() {
    float attackDuration = QueueAttack();
    QueueIdle();
    return {attackDuration, StepClock::Real};
}

DoubleShotCharacter::ShotTiming DelayedShotCharacter::QueueAttackSequence() {
    // The returned duration is ignored on purpose: delaySpawnBullet alone decides when the shot
    // leaves, however long the animation is.
    QueueAttack();
    QueueIdle();
    return {delaySpawnBullet, clock_};
}
