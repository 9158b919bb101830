/*
 * Keeps two countdowns of which one runs at a time: the slow time at first, and the freeze time
 * once Freeze has switched the mode. The speed itself is not set here. SpeedFactor answers from
 * the current mode, and RefreshSpeed tells the enemy that the answer has changed.
 */
#include "Scripts/StatusEffect/FrostbiteEffect.h"

#include "Scripts/Enemy/Enemy.h"
#include "Scripts/StatusEffect/CrowdControlData.h"
#include "engine/core/Time.h"

namespace Moorland {

void FrostbiteEffect::Initialize(const StatusEffectData& statusEffectData) {
    owner = statusEffectData.owner;
    statusName = StatusEffectType::FROSTBITE;
    if (frozenEffIcon) frozenEffIcon->Stop();
    if (frozeEff) frozeEff->Stop();
    if (const auto* data = DataAs<FrostbiteEffectData>(statusEffectData)) {
        slowDown = data->slowDownDuration;
        slowDownScale = data->slowDownScale;
    }
}

void FrostbiteEffect::OnStartEffect(Enemy& enemy) {
    character = &enemy;
    if (frozenEffIcon) {
        frozenEffIcon->Play();
        frozenEffIcon->transform().SetLocalPosition(enemy.effectDisplayHolder->transform().localPosition());
    }
    enemy.animEnemy->SetColorMaterial(kTint);
}

void FrostbiteEffect::RestartEffect(const StatusEffectData& effectData) {
    // The scale from the first application stays, even when the new data carries another one.
    if (const auto* data = DataAs<FrostbiteEffectData>(effectData)) slowDown = data->slowDownDuration;
}

void FrostbiteEffect::UpdateEffect() {
    float dt = engine::Time::DeltaTime();
    // The slow time stands still during a freeze, and the end of the freeze ends the whole effect,
    // whatever slow time was left.
    if (isFreerzing) {
        frozenTime -= dt;
        if (frozenTime <= 0) OnFinishEffect();
        return;
    }
    slowDown -= dt;
    if (slowDown <= 0) OnFinishEffect();
}

void FrostbiteEffect::OnFinishEffect() {
    // Leaving here on a repeated call keeps the white below from wiping the tint of a newer
    // frostbite on the same enemy.
    if (!Complete()) return;
    if (frozenEffIcon) frozenEffIcon->Stop();
    if (character) character->animEnemy->SetColorMaterial(engine::colors::White);
}

void FrostbiteEffect::Freeze() {
    if (finished()) return;
    frozenTime = kFreezeTime;
    AddLifeTime(kFreezeTime);
    if (character) transform().SetParent(&character->animEnemy->transform());
    if (frozeEff) {
        frozeEff->transform().SetLocalScale(transform().localScale());
        frozeEff->Play();
    }
    // Must be set before RefreshSpeed, because SpeedFactor gives 0 only with this flag on.
    isFreerzing = true;
    if (character) character->RefreshSpeed();
}

void FrostbiteEffect::AddLifeTime(float value) {
    if (frozenIdle) frozenIdle->startLifetime = value;
    // A value of 3 makes the break start after 3.7 s.
    if (frozenBreak) frozenBreak->startDelay = value + kBreakAfterIdle;
}

}  // namespace Moorland
