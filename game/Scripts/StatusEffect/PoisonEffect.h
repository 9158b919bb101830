#pragma once
// Poison: a true-damage tick of rawDamage 0.5 s after it starts and then every second, for the
// data's duration. Poisoning again takes the new damage and the full duration from that moment,
// keeping the tick rhythm.
#include "Scripts/StatusEffect/StatusEffect.h"

namespace Moorland {

class PoisonEffect : public StatusEffect {
public:
    static constexpr float kFirstTick = 0.5f;
    static constexpr float kTickInterval = 1.0f;

    float poisonedTime = 0;  // seconds left
    float duration = 0;      // seconds until the next tick
    int rawDamage = 0;

    void Initialize(const StatusEffectData& statusEffectData) override;
    void OnStartEffect(Enemy& enemy) override;
    void RestartEffect(const StatusEffectData& effectData) override;
    void UpdateEffect() override;
    void OnFinishEffect() override;
};

}  // namespace Moorland
