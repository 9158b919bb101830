/*
 * Runs a bleed on two clocks: bleedingTime ends the effect and duration spaces its ticks of normal
 * damage. BleedingTarget cuts it short with one hit of true damage scaled by health. Initialize
 * loads the numbers and OnStartEffect sets the enemy that this hit needs.
 */
#include "Scripts/StatusEffect/BleedingEffect.h"

#include "Scripts/Enemy/Enemy.h"
#include "Scripts/StatusEffect/DamageOverTimeData.h"
#include "engine/core/Time.h"

namespace Moorland {

void BleedingEffect::Initialize(const StatusEffectData& statusEffectData) {
    owner = statusEffectData.owner;
    statusName = StatusEffectType::BLEEDING;
    if (const auto* data = DataAs<BleedingEffectData>(statusEffectData)) {
        rawDamage = data->rawDamage;
        damagePerHP = data->damagePerHP;
    }
    bleedingTime = kBleedingTime;
    duration = kTickInterval;
}

void BleedingEffect::OnStartEffect(Enemy& enemy) {
    character = &enemy;
    if (bleedingEff) bleedingEff->transform().SetLocalPosition(enemy.effectDisplayHolder->transform().localPosition());
}

void BleedingEffect::UpdateEffect() {
    float dt = engine::Time::DeltaTime();
    bleedingTime -= dt;
    // Tested before the tick, so a tick due in the frame that ends the bleed is not dealt.
    if (bleedingTime <= 0) {
        OnFinishEffect();
        return;
    }
    duration -= dt;
    if (duration < 0) {
        Hit(rawDamage, DamageType::NORMAL);
        // Restarts from the full interval, so a frame's overshoot is dropped and a long frame
        // deals one tick at most.
        duration = kTickInterval;
    }
}

void BleedingEffect::BleedingTarget() {
    if (finished()) return;
    // damagePerHP is a percentage of the original health, not of what is left: 200 health at 5
    // gives 200 * 5 / 100 = 10.
    if (character) Hit(character->originalStats.health * damagePerHP / 100, DamageType::TRUEDAMAGE);
    OnFinishEffect();
}

// The drops stop bursting and fade out while the effect lingers, however it ended.
void BleedingEffect::OnFinishEffect() {
    if (Complete(kLingers) && bleedingEff) bleedingEff->Stop();
}

}  // namespace Moorland
