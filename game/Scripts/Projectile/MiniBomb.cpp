/*
 * Moves the bomb along the ground while its body rises and falls on the arc, then bursts once when
 * the flight time is used up. Initialize resets the clock and the body but not the direction, so
 * each launch also needs InitializeMiniBomb.
 */
#include "Scripts/Projectile/MiniBomb.h"

#include "Scripts/Enemy/EnemyStatus.h"
#include "Scripts/Projectile/LobbedFlight.h"
#include "engine/core/Time.h"

void MiniBomb::Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) {
    Projectile::Initialize(damageInfo, target, owner);
    currentTime = 0;
    lobbed_flight::PlaceBody(display, 0, height, kEndScale, kTopScale);
}

void MiniBomb::InitializeMiniBomb(glm::vec2 direct) { this->direct = direct; }

void MiniBomb::DealDamage(Enemy& enemy) {
    if (enemy.enemyStatus() != EnemyStatus::Die) enemy.TakeDamage(damageInfo);
}

void MiniBomb::UpdateLogic() {
    if (!isActive) return;
    float dt = engine::Time::DeltaTime();
    currentTime += dt;
    float progress = currentTime / lifeTime;
    // The last frame can carry progress slightly past 1, which puts the body just below the
    // ground; ShowImpact hides it in the same update.
    lobbed_flight::PlaceBody(display, lobbed_flight::Arc(progress), height, kEndScale, kTopScale);
    transform().SetPosition(transform().position() + glm::vec3(direct, 0) * (speed * dt));
    if (progress < 1) return;

    // The object stays in the scene until the delayed return, and this keeps later updates from
    // bursting again.
    isActive = false;
    lobbed_flight::ScaleImpact(impact, radius);
    ScratchEnemyList reached;
    lobbed_flight::EnemiesAround(glm::vec2(transform().position()), radius, *reached);
    for (const engine::Handle<Enemy>& found : *reached)
        if (Enemy* enemy = found.Get()) DealDamage(*enemy);
    ShowImpact();
    ReturnToPool(kImpactSeconds);
}
