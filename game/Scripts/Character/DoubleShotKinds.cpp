/*
 * Holds the kinds whose timing, opening or damage differs from the shared double-shot attack.
 */
#include "Scripts/Character/DoubleShotKinds.h"

DoubleShotCharacter::ShotTiming Character4::QueueAttackSequence() {
    float attackDuration = QueueAttack(kAttackDelay);
    QueueIdle(kIdleDelay);
    // An attack lasting 1 s puts the shot at 0.6 + 0.5 = 1.1 s.
    return {kAttackDelay + attackDuration / 2, StepClock::Real};
}

void Character5::StartAttack() {
    bool found = ChooseTarget();
    if (animationHandle) {
        // The shake plays even when no target was found. The attack queues behind it, yet
        // delaySpawnBullet counts from this call, not from the end of the shake.
        animationHandle->ClearTrack(0);
        animationHandle->AddAnimation("shock", 0, false, 0);
    }
    if (!found) {
        QueueIdle();
        return;
    }
    AttackWithCardRoll();
}

// Skips DamageCalculation, so there is no critical roll and the type stays NORMAL.
DamageInfo Character9::ShotDamage() {
    DamageInfo fixed;
    fixed.damage = kShotDamage;
    return fixed;
}
