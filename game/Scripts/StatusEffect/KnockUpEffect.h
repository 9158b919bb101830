#pragma once
// A knock-up: the enemy is pushed straight away from the hero by the data's distance over its
// knockupTime, its own walk held meanwhile (the animation runs on); an attacking enemy goes back
// to moving. Knocking up again restarts the push time.
#include <optional>

#include "Scripts/StatusEffect/CrowdControlData.h"
#include "Scripts/StatusEffect/StatusEffect.h"

namespace Moorland {

class KnockUpEffect : public StatusEffect {
public:
    // A copy: the projectile's data may go before the push ends. Empty for data of another kind,
    // which pushes nothing and ends at once.
    std::optional<KnockUpEffectData> knockupEffData;
    float currentKnockTime = 0;  // seconds of push left

    void Initialize(const StatusEffectData& statusEffectData) override;
    void OnStartEffect(Enemy& enemy) override;
    void RestartEffect(const StatusEffectData& effectData) override;
    void UpdateEffect() override;
    void OnFinishEffect() override;
    // Holds the walk and sends an attacking enemy back to moving.
    void KnockUp();

    bool HoldsWalk() const override { return true; }

private:
    void TakeData(const StatusEffectData& data);
};

}  // namespace Moorland
