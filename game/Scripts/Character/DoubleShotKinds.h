#pragma once
// The seven kinds that may fire a second time on the double-shot card.
#include "Scripts/Character/DoubleShotCharacter.h"

// The archer: sounds with each projectile.
class Character2 final : public DoubleShotCharacter {
public:
    Character2() : DoubleShotCharacter(0.5f) {}
};

// The bomber: its projectile leaves delaySpawnBullet into the sequence, counted in game time.
class Character3 final : public DelayedShotCharacter {
public:
    Character3() : DelayedShotCharacter(StepClock::Game) {}
};

// The boomer: its attack starts 0.6 s after the previous animation did, and the projectile leaves
// half way through it.
class Character4 final : public DoubleShotCharacter {
public:
    static constexpr float kAttackDelay = 0.6f;
    static constexpr float kIdleDelay = 0.867f;

    Character4() : DoubleShotCharacter(0.5f) {}

protected:
    ShotTiming QueueAttackSequence() override;
};

// The storm mage: shakes once more before it attacks.
class Character5 final : public DelayedShotCharacter {
public:
    Character5() : DelayedShotCharacter(StepClock::Real) {}
    void StartAttack() override;
};

// The frost witch.
class Character7 final : public DelayedShotCharacter {
public:
    Character7() : DelayedShotCharacter(StepClock::Real) {}
};

// The lumberjack: sounds with each projectile.
class Character8 final : public DoubleShotCharacter {
public:
    Character8() : DoubleShotCharacter(0.7f) {}
};

// The alchemist: sounds with each projectile, which hits for a fixed 10 whatever its level and stats.
class Character9 final : public DoubleShotCharacter {
public:
    static constexpr int kShotDamage = 10;

    Character9() : DoubleShotCharacter(0.7f) {}

protected:
    DamageInfo ShotDamage() override;
};
