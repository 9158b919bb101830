/*
 * Fires a single shot after the full length of the attack animation, or just queues idle when
 * there is no enemy to aim at.
 */
#include "Scripts/Character/Character6.h"

void Character6::StartAttack() {
    if (!ChooseTarget()) {
        QueueIdle();
        return;
    }
    PlayShootSound(kShootVolume);
    float attackDuration = QueueAttack();
    QueueIdle();
    After(attackDuration, StepClock::Real, [this] {
        CreateBullet();
        QueueIdle();
    });
}
