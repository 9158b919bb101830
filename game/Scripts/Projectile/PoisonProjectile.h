#pragma once
// The alchemist's bomb: a fixed blast that poisons every enemy its hit leaves alive; a poisoned
// enemy's poison starts again.
#include "Scripts/Projectile/BombProjectile.h"
#include "Scripts/StatusEffect/DamageOverTimeData.h"

class PoisonProjectile : public BombProjectile {
public:
    static constexpr float kRadius = 1.5f;

    Moorland::PoisonEffectData statusEffectData;  // the poison; its values set by the template

    float radius() const override { return kRadius; }
    void DealDamage(Enemy& enemy) override;
};
