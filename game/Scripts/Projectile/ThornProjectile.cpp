#include "Scripts/Projectile/ThornProjectile.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/core/Time.h"

void ThornProjectile::DespawnProjectile() {
    isActive = false;
    ShowImpact();
    ReturnToPool(kImpactSeconds);
}

void ThornProjectile::UpdateLogic() {
    if (!isActive) return;
    lifeTimer -= engine::Time::DeltaTime();
    // Its last update still makes the hit test; a second return in the same update is dropped by
    // the pool once the first has taken the thorn back.
    if (lifeTimer <= 0) DespawnProjectile();

    LevelController* level = LevelController::Instance();
    SpawnEnemy* spawner = level ? level->spawnEnemy.Get() : nullptr;
    if (!spawner) return;
    target = spawner->GetClosestEnemy(glm::vec2(transform().position()), kSearchRange);
    Enemy* enemy = target.Get();
    if (!enemy) return;
    const engine::Transform& body = display ? display->transform() : transform();
    if (glm::distance(glm::vec2(body.position()), glm::vec2(enemy->transform().position())) > radius) return;
    enemy->TakeDamage(damageInfo);
    DespawnProjectile();
}
