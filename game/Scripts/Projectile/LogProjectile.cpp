#include "Scripts/Projectile/LogProjectile.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "Scripts/Common/FactoryObject.h"
#include "Scripts/Enemy/EnemyStatus.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/Projectile/ThornProjectile.h"
#include "Scripts/StatusEffect/StatusEffectApplication.h"
#include "engine/core/Time.h"

namespace {
constexpr float kNoDirection = 1e-5f;
}  // namespace

void LogProjectile::Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) {
    Projectile::Initialize(damageInfo, target, owner);
    glm::vec3 toTarget = target ? target->transform().position() - transform().position() : glm::vec3(0);
    float length = glm::length(toTarget);
    moveDir = length > kNoDirection ? toTarget / length : glm::vec3(0);
    // Its local x axis along the travel, so the rectangle's sides lie along and across it.
    transform().SetRotation(glm::angleAxis(std::atan2(moveDir.y, moveDir.x), glm::vec3(0, 0, 1)));
    damagedEnemies.clear();
    statusEffectData.owner = owner;
    // Whatever the level: a hero merged up to the thorn level mid-roll starts dropping a second later.
    timeSpawnCounter = kFirstThornSeconds;
}

bool LogProjectile::HasDamaged(const Enemy& enemy) const {
    return GetEnemiesExtension::Contains(damagedEnemies, enemy);
}

// The plane box that holds every world point whose local x and y fall within the half sizes; the
// whole plane when local x or y depends on world z (a tilted log), or the matrix flattens the plane.
void LogProjectile::RectangleBox(const glm::mat4& toLocal, glm::vec2 half, glm::vec2& low, glm::vec2& high) {
    constexpr float kEverywhere = std::numeric_limits<float>::infinity();
    low = glm::vec2(-kEverywhere);
    high = glm::vec2(kEverywhere);
    if (toLocal[2][0] != 0 || toLocal[2][1] != 0) return;
    // local = A * world + t in the plane; so world = A^-1 * (local - t).
    glm::mat2 a(toLocal[0][0], toLocal[0][1], toLocal[1][0], toLocal[1][1]);
    float det = glm::determinant(a);
    if (!std::isfinite(det) || std::abs(det) < 1e-12f) return;
    glm::mat2 back = glm::inverse(a);
    glm::vec2 center = back * -glm::vec2(toLocal[3]);
    glm::vec2 reach = glm::abs(back[0]) * half.x + glm::abs(back[1]) * half.y;
    reach = reach * 1.001f + 0.001f;  // rounding in the local test never leaves one out
    low = center - reach;
    high = center + reach;
}

void LogProjectile::DetectEnemiesRectangle() {
    LevelController* level = LevelController::Instance();
    SpawnEnemy* spawner = level ? level->spawnEnemy.Get() : nullptr;
    if (!spawner) return;
    glm::mat4 toLocal = transform().worldToLocalMatrix();
    // A copy of the listed enemies that may be inside: enemies dying from the hits leave the
    // spawner's list meanwhile.
    ScratchEnemyList enemies;
    glm::vec2 low, high;
    RectangleBox(toLocal, glm::vec2(hitWidth, projectileLength) * 0.5f, low, high);
    spawner->ForEachEnemyNear(low, high, [&](const engine::Handle<Enemy>& listed) {
        enemies->push_back(listed);
        return true;
    });
    for (const engine::Handle<Enemy>& listed : *enemies) {
        Enemy* enemy = listed.Get();
        if (!enemy || enemy->enemyStatus() == EnemyStatus::Die) continue;
        glm::vec3 p = toLocal * glm::vec4(enemy->transform().position(), 1);
        if (std::abs(p.x) > hitWidth * 0.5f || std::abs(p.y) > projectileLength * 0.5f || HasDamaged(*enemy)) continue;
        damagedEnemies.push_back(listed);
        DealDamage(*enemy);
    }
}

void LogProjectile::DealDamage(Enemy& enemy) {
    enemy.TakeDamage(damageInfo);
    Character* hero = owner.Get();
    if (!hero || hero->level < kKnockUpLevel) return;
    // Nothing is applied to an enemy that this hit has killed.
    Moorland::ApplyStatusEffect(enemy, Moorland::StatusEffectType::KNOCKUP, statusEffectData,
                                Moorland::EffectPlacement::Template);
}

void LogProjectile::SpawnThorn(const std::vector<engine::Transform*>& points) {
    if (!thornProjectile) return;
    for (const engine::Transform* point : points) {
        auto* thorn = FactoryObject::Spawn<ThornProjectile>(FactoryObject::Projectile, *thornProjectile,
                                                            point->position(), glm::quat(1, 0, 0, 0));
        if (!thorn) continue;
        DamageInfo fixed;
        fixed.damage = kThornDamage;
        thorn->Initialize(fixed, target.Get(), owner.Get());
    }
}

void LogProjectile::DespawnProjectile() {
    isActive = false;
    ShowImpact();
    ReturnToPool(kImpactSeconds);
}

void LogProjectile::UpdateLogic() {
    if (!isActive) return;
    if (!owner) {
        DespawnProjectile();
        return;
    }
    float dt = engine::Time::DeltaTime();
    transform().SetPosition(transform().position() + moveDir * (speed * dt));
    DetectEnemiesRectangle();
    lifeTimer -= dt;
    if (lifeTimer <= 0) DespawnProjectile();  // the thorn drop below still runs in this update

    if (!owner || owner->level < kThornLevel) return;
    timeSpawnCounter -= dt;
    if (timeSpawnCounter > 0) return;
    SpawnThorn(thornSpawnPos);
    timeSpawnCounter = timeSpawn;
}
