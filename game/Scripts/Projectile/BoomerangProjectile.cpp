/*
 * Moves a thrown shot by a parameter t that runs from 0 to 1 on each of two legs, with returning
 * telling which leg it is on. Every frame the end point is read again and the position rebuilt
 * from startPos, so a moving target or hero bends the path without resetting t. Starting a leg
 * therefore means setting startPos and t together. Both arrival and contact go through HitOnce,
 * whose list spans the whole throw.
 */
#include "Scripts/Projectile/BoomerangProjectile.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "Scripts/Common/Bounds.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/core/Time.h"

namespace {
// Legs shorter than this count as having no direction, because normalizing a zero vector gives no
// usable result.
constexpr float kNoDirection = 1e-5f;
}  // namespace

void BoomerangProjectile::Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) {
    Projectile::Initialize(damageInfo, target, owner);
    hitEnemies.clear();
    returning = false;
    t = 0;
    startPos = transform().position();
    curveHeight = 0.5f;
}

void BoomerangProjectile::UpdateLogic() {
    if (!isActive) return;
    // A target lost on the way out turns the shot round from where it is. This has to come before
    // the end point is chosen, which dereferences target on the outward leg.
    if (!target && !returning) {
        returning = true;
        startPos = transform().position();
        t = 0;
        return;
    }
    // Nobody to fly back to: it would hang in the air for good.
    Character* hero = owner.Get();
    if (!hero) {
        Vanish();
        return;
    }

    glm::vec3 end = returning ? hero->transform().position() : target->transform().position();
    glm::vec3 leg = end - startPos;
    float length = std::max(glm::length(leg), kShortestLeg);
    // Dividing by the leg's length turns speed into a share of the leg: at speed 10 over 5 units,
    // a 0.02 s frame adds 0.04. The clamp makes the last step end exactly at 1.
    t = std::clamp(t + engine::Time::DeltaTime() * speed / length, 0.0f, 1.0f);
    glm::vec3 along = glm::length(leg) > kNoDirection ? glm::normalize(leg) : glm::vec3(0);
    glm::vec3 side(-along.y, along.x, 0);
    // The sine is 0 at both ends and 1 halfway, so a 4-unit leg with curveHeight 0.5 bulges 2
    // units at t = 0.5. The side vector is the direction turned left, which flips to the other
    // side when the leg runs back.
    transform().SetPosition(startPos + leg * t + side * (std::sin(glm::pi<float>() * t) * length * curveHeight));

    if (t >= 1) {
        if (returning) {
            Vanish();
        } else {
            returning = true;
            if (Enemy* aimed = target.Get()) HitOnce(*aimed);
            startPos = transform().position();
            t = 0;
        }
    }
    TouchEnemies();
}

// The enemy is recorded before it takes damage, so later contacts in the same throw find it in the
// list and do nothing.
void BoomerangProjectile::HitOnce(Enemy& enemy) {
    bool hitBefore = GetEnemiesExtension::Contains(hitEnemies, enemy);
    if (hitBefore) return;
    hitEnemies.emplace_back(&enemy);
    enemy.TakeDamage(damageInfo);
}

// Only the first enemy overlapping the box is tried, so at most one new enemy is hit per frame.
void BoomerangProjectile::TouchEnemies() {
    LevelController* level = LevelController::Instance();
    SpawnEnemy* spawner = level ? level->spawnEnemy.Get() : nullptr;
    if (!spawner) return;
    glm::vec3 at = transform().position();
    if (Enemy* touched = spawner->GetColliderEnemy(Bounds{{at.x, at.y, 0}, glm::vec3(kContactSize)})) HitOnce(*touched);
}

void BoomerangProjectile::Vanish() {
    isActive = false;
    if (display) display->SetActive(false);
    ReturnToPool();
}
