#pragma once
// Frost: the enemy walks and moves its skeleton at slowDownScale, tinted blue, for slowDown
// seconds. Frost again restarts the time without stacking the slow. Freeze mode holds the enemy
// still for 3 s.
#include "Scripts/StatusEffect/StatusEffect.h"
#include "engine/core/Color.h"
#include "engine/render/ParticleEffect.h"

namespace Moorland {

class FrostbiteEffect : public StatusEffect {
public:
    static constexpr engine::Color kTint{0, 0.654902f, 0.81960785f, 1};
    static constexpr float kFreezeTime = 3.0f;
    static constexpr float kBreakAfterIdle = 0.7f;

    float frozenTime = 0;  // freeze time left, in freeze mode
    engine::ParticleEffect* frozenEffIcon = nullptr;
    engine::ParticleEffect* frozeEff = nullptr;
    engine::ParticleEffect* frozenIdle = nullptr;
    engine::ParticleEffect* frozenBreak = nullptr;
    bool isFreerzing = false;
    float slowDown = 0;  // slow time left
    float slowDownScale = 1;

    void Initialize(const StatusEffectData& statusEffectData) override;
    void OnStartEffect(Enemy& enemy) override;
    void RestartEffect(const StatusEffectData& effectData) override;
    void UpdateEffect() override;
    void OnFinishEffect() override;
    void Freeze();
    // The frozen particles last value seconds and break 0.7 s after.
    void AddLifeTime(float value);

    float SpeedFactor() const override { return isFreerzing ? 0.0f : slowDownScale; }
};

}  // namespace Moorland
