/*
 * Chases aimPoint_, which follows the target while its handle resolves and keeps the last known
 * position afterwards. Arrival ends the flight either way, but damage needs the target to still
 * exist.
 */
#include "Scripts/Projectile/BulletProjectile.h"

#include <glm/geometric.hpp>

#include "Scripts/Enemy/EnemyStatus.h"
#include "engine/core/Time.h"

void BulletProjectile::Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) {
    Projectile::Initialize(damageInfo, target, owner);
    // With no target the aim point is the bullet's own position, so it counts as arrived on its
    // first active update.
    aimPoint_ = target ? target->transform().position() : transform().position();
    // Cleared before playing, so a reused bullet does not show the trail of its previous flight.
    if (trail) {
        trail->Clear();
        trail->Play();
    }
}

void BulletProjectile::DealDamage(Enemy& enemy) {
    if (enemy.enemyStatus() != EnemyStatus::Die) enemy.TakeDamage(damageInfo);
}

void BulletProjectile::UpdateLogic() {
    if (!isActive) return;
    if (Enemy* enemy = target.Get()) aimPoint_ = enemy->transform().position();

    glm::vec3 position = transform().position();
    glm::vec3 toTarget = aimPoint_ - position;
    float remaining = glm::length(toTarget);
    float step = speed * engine::Time::DeltaTime();
    // Landing exactly on the aim point when it is within one step makes the tiny arrival distance
    // reachable and avoids dividing by zero.
    transform().SetPosition(remaining <= step ? aimPoint_ : position + toTarget / remaining * step);

    glm::vec3 left = aimPoint_ - transform().position();
    // Compares squared lengths, which spares a square root.
    if (glm::dot(left, left) >= kArrival * kArrival) return;
    // Stops further updates, so the hit cannot repeat while the impact is showing.
    isActive = false;
    if (Enemy* enemy = target.Get()) DealDamage(*enemy);
    ShowImpact();
    ReturnToPool(kImpactSeconds);
}
