#pragma once
// The kinds that may fire twice on the double-shot power card: an attack sequence (animations and
// a timed projectile), then a roll against the card's value for one more sequence at the same
// target. A second shot never rolls for a third.
#include <functional>
#include <optional>

#include "Scripts/Character/AttackingCharacter.h"

class DoubleShotCharacter : public AttackingCharacter {
public:
    void StartAttack() override;
    // One sequence; once its projectile has been fired, action runs if given.
    void Attack(std::function<void()> action);

protected:
    struct ShotTiming {
        float seconds;  // from the start of the sequence to the projectile
        StepClock clock;
    };

    using AttackingCharacter::AttackingCharacter;

    // Attacks the chosen target, with the card's roll for a second sequence.
    void AttackWithCardRoll();
    // Queues the sequence's animations and says when its projectile leaves. By default "attack"
    // then "idle", with the projectile when "attack" has played for its whole duration.
    virtual ShotTiming QueueAttackSequence();
};

// The kinds whose projectile leaves a set time into the sequence.
class DelayedShotCharacter : public DoubleShotCharacter {
public:
    float delaySpawnBullet = 0;  // seconds

protected:
    explicit DelayedShotCharacter(StepClock clock) : clock_(clock) {}
    ShotTiming QueueAttackSequence() override;

private:
    StepClock clock_;
};
