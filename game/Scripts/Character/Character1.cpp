/*
 * Fires one shot once the attack animation's length has passed, then may roll for a second.
 */
#include "Scripts/Character/Character1.h"

#include "Scripts/Extensions/RandomExtension.h"

void Character1::StartAttack() {
    if (!ChooseTarget()) {
        QueueIdle();
        return;
    }
    PlayShootSound(kShootVolume);
    float attackDuration = QueueAttack();
    QueueIdle();
    After(attackDuration, StepClock::Game, [this, attackDuration] {
        CreateBullet();
        // The level is tested first, so a level 1 hero makes no roll. With an attack of 0.5 s the
        // shots leave about 0.5 s and 1 s after the start.
        if (level >= 2 && RandomExtension::TryRandom(doubleAttackRate)) {
            QueueAttack(attackDuration);
            After(attackDuration, StepClock::Real, [this] { CreateBullet(); });
        }
        QueueIdle();
    });
}
