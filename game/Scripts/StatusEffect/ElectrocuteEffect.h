#pragma once
// A one-second marker that changes nothing on the enemy.
#include "Scripts/StatusEffect/StatusEffect.h"

namespace Moorland {

class ElectrocuteEffect : public StatusEffect {
public:
    static constexpr float kAffectedTime = 1.0f;

    float affectedTime = 0;  // seconds left

    void Initialize(const StatusEffectData& statusEffectData) override;
    void OnStartEffect(Enemy& enemy) override;
    void UpdateEffect() override;
    void OnFinishEffect() override;
};

}  // namespace Moorland
