/*
 * Flies along the local x axis and tests for enemies around it after every step, remembering those
 * already hit. Initialize clears that memory and the clock, and InitializeStraightProjectile sets
 * the heading through the rotation, which UpdateLogic reads back as the direction of travel.
 */
#include "Scripts/Projectile/StraightProjectile.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "Scripts/Extensions/GetEnemiesExtension.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/core/Time.h"

void StraightProjectile::Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) {
    Projectile::Initialize(damageInfo, target, owner);
    // Otherwise a reused shot would spare the enemies that its previous flight hit.
    hitEnemies.clear();
    currentTime = 0;
}

void StraightProjectile::InitializeStraightProjectile(glm::vec2 direct) {
    // Only the angle of direct counts, not its length: (0, 2) gives a quarter turn and flight
    // along +y, while (0, 0) gives angle 0 and flight along +x.
    float angle = std::atan2(direct.y, direct.x);
    transform().SetRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
}

bool StraightProjectile::HasHit(const Enemy& enemy) const {
    return GetEnemiesExtension::Contains(hitEnemies, enemy);
}

void StraightProjectile::CheckHitEnemies() {
    LevelController* level = LevelController::Instance();
    SpawnEnemy* spawner = level ? level->spawnEnemy.Get() : nullptr;
    if (!spawner) return;
    glm::vec2 position(transform().position());
    ScratchEnemyList inside;
    spawner->GetEnemiesInRange(position, radius, *inside);
    for (const engine::Handle<Enemy>& found : *inside) {
        Enemy* enemy = found.Get();
        // An enemy stays in range for several frames, so without HasHit it would be damaged in
        // each of them.
        if (!enemy || HasHit(*enemy)) continue;
        enemy->TakeDamage(damageInfo);
        hitEnemies.push_back(found);
    }
}

// Acts whenever it is in the scene: it has no isActive test.
void StraightProjectile::UpdateLogic() {
    float dt = engine::Time::DeltaTime();
    transform().SetPosition(transform().position() + transform().right() * (speed * dt));
    CheckHitEnemies();
    currentTime += dt;
    if (currentTime >= lifeTime) ReturnToPool();
}
