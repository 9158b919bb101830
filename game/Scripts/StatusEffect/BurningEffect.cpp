/*
 * Two countdowns run side by side off the frame time, one to the next hit and one to the end of
 * the burn. Initialize must come before OnStartEffect: the first sets the tick timer and the
 * damage, the second sets the enemy and the length.
 */
#include "Scripts/StatusEffect/BurningEffect.h"

#include "Scripts/Enemy/Enemy.h"
#include "Scripts/StatusEffect/DamageOverTimeData.h"
#include "engine/core/Time.h"

namespace Moorland {

void BurningEffect::Initialize(const StatusEffectData& statusEffectData) {
    owner = statusEffectData.owner;
    statusName = StatusEffectType::BURNING;
    timer = kTickInterval;
    if (const auto* data = DataAs<BurningEffectData>(statusEffectData)) {
        rawDamage = data->damageRaw;
        damagePerHP = data->damagePerHP;
    }
}

void BurningEffect::OnStartEffect(Enemy& enemy) {
    character = &enemy;
    if (bunningEffect) bunningEffect->transform().SetLocalPosition(enemy.effectDisplayHolder->transform().localPosition());
    duration = kDuration;
}

void BurningEffect::UpdateEffect() {
    float dt = engine::Time::DeltaTime();
    duration -= dt;
    timer -= dt;
    // With 2 percent and 10 raw, an enemy of 250 maximum health takes 250 * 2 / 100 + 10 = 15. The
    // cast to int in Hit's argument drops any fraction.
    if (timer <= 0 && character) {
        // Of the maximum health, so a burn hurts a worn-down enemy as much as a fresh one.
        float damage = static_cast<float>(character->originalStats.health * damagePerHP) / 100.0f + static_cast<float>(rawDamage);
        Hit(static_cast<int>(damage), DamageType::TRUEDAMAGE);
        // Set anew, not added to, so a long frame gives one tick and not several.
        timer = kTickInterval;
    }
    // Checked after the tick, so a hit due in the last frame still lands.
    if (duration <= 0) OnFinishEffect();
}

void BurningEffect::OnFinishEffect() { Complete(); }

}  // namespace Moorland
