/*
 * Holds the enemy through a flag: Stunning sets it, SpeedFactor then gives 0, and RefreshSpeed
 * tells the enemy. The end sets no speed back, because the enemy derives it from the effects it
 * still lists.
 */
#include "Scripts/StatusEffect/StunningEffect.h"

#include "Scripts/Enemy/Enemy.h"
#include "Scripts/StatusEffect/CrowdControlData.h"
#include "engine/core/Time.h"

namespace Moorland {

void StunningEffect::Initialize(const StatusEffectData& statusEffectData) {
    owner = statusEffectData.owner;
    if (const auto* data = DataAs<StunningEffectData>(statusEffectData)) stunningTime = data->stunningTime;
    statusName = StatusEffectType::STUNNING;
    if (stunningEffIcon) stunningEffIcon->Stop();
}

void StunningEffect::OnStartEffect(Enemy& enemy) {
    character = &enemy;
    if (stunningEffIcon) stunningEffIcon->transform().SetLocalPosition(enemy.effectDisplayHolder->transform().localPosition());
    Stunning();
}

void StunningEffect::Stunning() {
    if (finished()) return;
    if (stunningEffIcon) stunningEffIcon->Play();
    // Has to come before RefreshSpeed, or SpeedFactor would still give 1.
    isStunning = true;
    if (character) character->RefreshSpeed();
}

void StunningEffect::RestartEffect(const StatusEffectData& effectData) {
    // Replaces the time left and does not add to it: 1 s left and new data of 3 s gives 3 s, not
    // 4.
    if (const auto* data = DataAs<StunningEffectData>(effectData)) stunningTime = data->stunningTime;
}

void StunningEffect::UpdateEffect() {
    stunningTime -= engine::Time::DeltaTime();
    if (stunningTime <= 0 && isStunning) OnFinishEffect();
}

void StunningEffect::OnFinishEffect() {
    // The object outlives the effect by kLingers so the icon can fade, while the finished mark
    // keeps Update from counting on.
    if (!Complete(kLingers)) return;
    if (stunningEffIcon) stunningEffIcon->Stop();
}

}  // namespace Moorland
