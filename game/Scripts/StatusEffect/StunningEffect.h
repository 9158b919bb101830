#pragma once
// A stun: the enemy stands still, its animation stopped, for stunningTime seconds. Stunning again
// gives the full time back. The icon fades out for a second after the end.
#include "Scripts/StatusEffect/StatusEffect.h"
#include "engine/render/ParticleEffect.h"

namespace Moorland {

class StunningEffect : public StatusEffect {
public:
    static constexpr float kLingers = 1.0f;

    float stunningTime = 0;  // seconds left
    engine::ParticleEffect* stunningEffIcon = nullptr;
    bool isStunning = false;

    void Initialize(const StatusEffectData& statusEffectData) override;
    void OnStartEffect(Enemy& enemy) override;
    void RestartEffect(const StatusEffectData& effectData) override;
    void UpdateEffect() override;
    void OnFinishEffect() override;
    // Takes hold: shows the icon and stops the enemy.
    void Stunning();

    float SpeedFactor() const override { return isStunning ? 0.0f : 1.0f; }
};

}  // namespace Moorland
