/*
 * Flies a bomb on a clock: Initialize fixes the landing point and the speed, UpdateLogic moves the
 * bomb and its body, and Land runs once currentTime reaches lifeTime. Ground track and arc are
 * computed separately but share that clock, so they end together. The blast is centred on the
 * stored targetPos, not on the enemy's present place.
 */
#include "Scripts/Projectile/BombProjectile.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "Scripts/Common/AudioManager.h"
#include "Scripts/Enemy/EnemyStatus.h"
#include "Scripts/Projectile/LobbedFlight.h"
#include "engine/core/Time.h"

// The base call comes first, since the early return for a missing target must override the active
// state. That return also leaves targetPos and speed unset, which is harmless only because
// UpdateLogic does nothing while inactive.
void BombProjectile::Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) {
    Projectile::Initialize(damageInfo, target, owner);
    currentTime = 0;
    lobbed_flight::PlaceBody(display, 0, height, initScale, maxScale);
    if (!target) {
        isActive = false;
        ReturnToPool();
        return;
    }
    targetPos = glm::vec2(target->transform().position());
    // Distance over time: a target 6 units away with a lifeTime of 1.5 gives 4 units per second.
    speed = glm::distance(glm::vec2(transform().position()), targetPos) / lifeTime;
}

void BombProjectile::Explode() {
    if (!explodeSfx) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(explodeSfx, kExplodeVolume, 1, 0);
}

void BombProjectile::DealDamage(Enemy& enemy) {
    if (enemy.enemyStatus() != EnemyStatus::Die) enemy.TakeDamage(damageInfo);
}

void BombProjectile::UpdateLogic() {
    if (!isActive) return;
    float dt = engine::Time::DeltaTime();
    currentTime += dt;

    // Across the ground only: the bomb keeps its depth, so the track takes exactly lifeTime.
    glm::vec3 position = transform().position();
    glm::vec2 toTarget = targetPos - glm::vec2(position);
    float remaining = glm::length(toTarget);
    float step = speed * dt;
    // Snapping to the target within the last step prevents overshooting and also avoids dividing
    // by zero when the bomb is already there.
    glm::vec2 next = remaining <= step ? targetPos : glm::vec2(position) + toTarget / remaining * step;
    transform().SetPosition({next, position.z});

    float progress = currentTime / lifeTime;
    lobbed_flight::PlaceBody(display, lobbed_flight::Arc(progress), height, initScale, maxScale);
    if (progress >= 1) Land();
}

void BombProjectile::Land() {
    // Cleared before anything else so that UpdateLogic cannot land the bomb again while its impact
    // is still showing.
    isActive = false;
    if (ExplosionNeedsOwner() && !owner) {
        ReturnToPool();
        return;
    }
    // Split shots are already on their way when the enemies here take their hits.
    Explode();
    float blast = radius();
    lobbed_flight::ScaleImpact(impact, blast);
    ScratchEnemyList reached;
    lobbed_flight::EnemiesAround(targetPos, blast, *reached);
    // Each handle is resolved just before its hit, so an enemy that has gone since the list was
    // gathered is skipped.
    for (const engine::Handle<Enemy>& found : *reached)
        if (Enemy* enemy = found.Get()) DealDamage(*enemy);
    ShowImpact();
    ReturnToPool(kImpactSeconds);
}

// Quarter turns counterclockwise: i = 0 gives (1, 0), i = 1 about (0, 1), i = 2 about (-1, 0) and
// i = 3 about (0, -1).
glm::vec2 BombProjectile::SplitDirection(int i) {
    float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 2;
    return {std::cos(angle), std::sin(angle)};
}
