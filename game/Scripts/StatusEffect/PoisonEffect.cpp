/*
 * One countdown holds the length of the poisoning and another the wait for the next tick. The
 * second moves only while the first is above zero, so no hit lands in the frame the poison runs
 * out. A duration of 3 s gives ticks at about 0.5, 1.5 and 2.5 s.
 */
#include "Scripts/StatusEffect/PoisonEffect.h"

#include "Scripts/Enemy/Enemy.h"
#include "Scripts/StatusEffect/DamageOverTimeData.h"
#include "engine/core/Time.h"

namespace Moorland {

void PoisonEffect::Initialize(const StatusEffectData& statusEffectData) {
    owner = statusEffectData.owner;
    statusName = StatusEffectType::POISON;
    duration = kFirstTick;
    if (const auto* data = DataAs<PoisonEffectData>(statusEffectData)) {
        rawDamage = data->rawDamage;
        poisonedTime = data->duration;
    }
}

void PoisonEffect::OnStartEffect(Enemy& enemy) { character = &enemy; }

// Leaves the tick countdown alone, so poisoning again and again can't put off the next hit.
void PoisonEffect::RestartEffect(const StatusEffectData& effectData) {
    if (const auto* data = DataAs<PoisonEffectData>(effectData)) {
        rawDamage = data->rawDamage;
        poisonedTime = data->duration;
    }
}

void PoisonEffect::UpdateEffect() {
    // Ends the poison on a dead enemy before any further hit.
    if (!character || character->enemyStatus() == EnemyStatus::Die) {
        OnFinishEffect();
        return;
    }
    float dt = engine::Time::DeltaTime();
    poisonedTime -= dt;
    if (poisonedTime > 0) {
        duration -= dt;
        if (duration < 0) {
            Hit(rawDamage, DamageType::TRUEDAMAGE);
            duration = kTickInterval;
        }
    }
    if (poisonedTime < 0) OnFinishEffect();
}

void PoisonEffect::OnFinishEffect() { Complete(); }

}  // namespace Moorland
