#pragma once
// Flames: a true-damage tick of a share of the enemy's maximum health plus a fixed amount every
// 0.5 s for 1.5 s. Burning again changes nothing.
#include "Scripts/StatusEffect/StatusEffect.h"
#include "engine/render/ParticleEffect.h"

namespace Moorland {

class BurningEffect : public StatusEffect {
public:
    static constexpr float kTickInterval = 0.5f;
    static constexpr float kDuration = 1.5f;

    float timer = 0;     // seconds until the next tick
    float duration = 0;  // seconds left
    int rawDamage = 0;
    int damagePerHP = 0;  // percent of maximum health
    engine::ParticleEffect* bunningEffect = nullptr;

    void Initialize(const StatusEffectData& statusEffectData) override;
    void OnStartEffect(Enemy& enemy) override;
    void UpdateEffect() override;
    void OnFinishEffect() override;
};

}  // namespace Moorland
