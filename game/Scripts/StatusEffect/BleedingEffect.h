#pragma once
// A bleed: a normal hit of rawDamage about every 0.3 s for 3 s. Its particles fade out for a
// second after it ends. Bleeding again changes nothing.
#include "Scripts/StatusEffect/StatusEffect.h"
#include "engine/render/ParticleEffect.h"

namespace Moorland {

class BleedingEffect : public StatusEffect {
public:
    static constexpr float kTickInterval = 0.3f;
    static constexpr float kBleedingTime = 3.0f;
    static constexpr float kLingers = 1.0f;

    float bleedingTime = 0;  // seconds left
    float duration = 0;      // seconds until the next tick
    engine::ParticleEffect* bleedingEff = nullptr;
    int rawDamage = 0;
    int damagePerHP = 0;  // percent of maximum health, for BleedingTarget

    void Initialize(const StatusEffectData& statusEffectData) override;
    void OnStartEffect(Enemy& enemy) override;
    void UpdateEffect() override;
    void OnFinishEffect() override;
    // Ends the bleed at once with one true-damage hit of damagePerHP percent of maximum health.
    void BleedingTarget();
};

}  // namespace Moorland
