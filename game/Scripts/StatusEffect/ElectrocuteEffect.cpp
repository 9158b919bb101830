/*
 * Frame time comes off one countdown, set in Initialize, and the first frame that brings it below
 * zero completes the effect. Applying it again leaves the countdown running, since RestartEffect
 * is not overridden.
 */
#include "Scripts/StatusEffect/ElectrocuteEffect.h"

#include "Scripts/Enemy/Enemy.h"
#include "engine/core/Time.h"

namespace Moorland {

void ElectrocuteEffect::Initialize(const StatusEffectData& statusEffectData) {
    owner = statusEffectData.owner;
    statusName = StatusEffectType::ELECTROCUTE;
    affectedTime = kAffectedTime;
}

void ElectrocuteEffect::OnStartEffect(Enemy& enemy) { character = &enemy; }

void ElectrocuteEffect::UpdateEffect() {
    affectedTime -= engine::Time::DeltaTime();
    if (affectedTime < 0) OnFinishEffect();
}

void ElectrocuteEffect::OnFinishEffect() { Complete(); }

}  // namespace Moorland
