/*
 * Pushes by writing the enemy's position each frame, in x and y only, until the push time runs out
 * or the enemy dies. Initialize and RestartEffect both take a copy of the data through TakeData,
 * and the countdown is read from that copy, so the copy has to be made first.
 */
#include "Scripts/StatusEffect/KnockUpEffect.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "Scripts/Character/Character.h"
#include "Scripts/Enemy/Enemy.h"
#include "engine/core/Time.h"

namespace Moorland {

namespace {
// An offset shorter than this counts as no direction, since normalising a zero vector divides by
// zero.
constexpr float kNoDirection = 1e-5f;
}

void KnockUpEffect::TakeData(const StatusEffectData& data) {
    // A bare cast and not DataAs, so data of another kind empties the copy without an error line.
    if (const auto* knockUp = dynamic_cast<const KnockUpEffectData*>(&data))
        knockupEffData = *knockUp;
    else
        knockupEffData.reset();
}

void KnockUpEffect::Initialize(const StatusEffectData& statusEffectData) {
    owner = statusEffectData.owner;
    TakeData(statusEffectData);
    statusName = StatusEffectType::KNOCKUP;
}

void KnockUpEffect::OnStartEffect(Enemy& enemy) {
    character = &enemy;
    KnockUp();
    currentKnockTime = knockupEffData ? knockupEffData->knockupTime : 0.0f;
}

void KnockUpEffect::KnockUp() {
    if (!character) return;
    character->SwitchState(EnemyStatus::Move);
}

void KnockUpEffect::RestartEffect(const StatusEffectData& effectData) {
    TakeData(effectData);
    currentKnockTime = knockupEffData ? knockupEffData->knockupTime : 0.0f;
}

void KnockUpEffect::UpdateEffect() {
    float dt = engine::Time::DeltaTime();
    currentKnockTime -= dt;
    if (!character || character->enemyStatus() == EnemyStatus::Die) {
        OnFinishEffect();
        return;
    }
    // A zero knockupTime must not reach the division below.
    if (knockupEffData && knockupEffData->knockupTime > 0) {
        glm::vec3 position = character->transform().position();
        glm::vec2 direction{0};
        // The direction is worked out afresh each frame, so it follows an owner who moves. With no
        // owner, or both at the same spot, it stays zero and the enemy is not displaced while the
        // time runs.
        if (owner) {
            glm::vec2 away = glm::vec2(position) - glm::vec2(owner->transform().position());
            if (glm::length(away) > kNoDirection) direction = glm::normalize(away);
        }
        // A distance of 1.5 over 0.15 s is 10 units a second, so a frame of 0.01 s moves the enemy
        // 0.1.
        glm::vec2 step = direction * (knockupEffData->distance / knockupEffData->knockupTime * dt);
        character->transform().SetPosition({position.x + step.x, position.y + step.y, position.z});
    }
    if (currentKnockTime <= 0) OnFinishEffect();
}

void KnockUpEffect::OnFinishEffect() { Complete(); }

}  // namespace Moorland
