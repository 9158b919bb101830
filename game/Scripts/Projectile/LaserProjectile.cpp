#include "Scripts/Projectile/LaserProjectile.h"

#include <glm/vec2.hpp>

#include "Scripts/Extensions/GetEnemiesExtension.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/core/Time.h"

void LaserProjectile::Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) {
    Projectile::Initialize(damageInfo, target, owner);
    currentTime = 0;
    // The beam runs from the hero through the target: without either there is nothing to draw.
    if (!owner || !target) {
        End();
        return;
    }
    Fire(*owner, *target);
}

void LaserProjectile::Fire(const Character& hero, const Enemy& aimed) {
    glm::vec3 at = transform().position();
    glm::vec2 direct = glm::vec2(aimed.transform().position()) - glm::vec2(at);
    const engine::GameObject* anchor = hero.spawnPoint ? hero.spawnPoint.Get() : &hero.gameObject();
    if (laserRenderer)
        laserRenderer->SetPositions({anchor->transform().position(),
                                     {at.x + direct.x * height, at.y + direct.y * height, 0}});
    float width = hero.level == 1 ? width1 : width2;
    SetWidth(width);

    LevelController* level = LevelController::Instance();
    SpawnEnemy* spawner = level ? level->spawnEnemy.Get() : nullptr;
    if (!spawner) return;
    // The strip is found first: a hit that kills takes its enemy off the spawner's list.
    ScratchEnemyList inStrip;
    GetEnemiesExtension::GetEnemiesInDirect(spawner->enemys, glm::vec2(at), direct, width + kStripMargin, *inStrip);
    for (const engine::Handle<Enemy>& enemy : *inStrip)
        if (enemy) DealDamage(*enemy);
}

void LaserProjectile::SetWidth(float width) {
    if (!laserRenderer) return;
    laserRenderer->startWidth = width * kDrawnWidthFactor;
    laserRenderer->endWidth = width * kDrawnWidthFactor;
}

void LaserProjectile::DealDamage(Enemy& enemy) {
    if (enemy.enemyStatus() != EnemyStatus::Die) enemy.TakeDamage(damageInfo);
}

// The beam counts its time down even when its target's body has gone back to its pool, and ends
// when its hero is gone, so it never stays on screen for good.
void LaserProjectile::UpdateLogic() {
    if (!isActive) return;
    if (!owner) {
        End();
        return;
    }
    currentTime += engine::Time::DeltaTime();
    if (currentTime >= lifeTime) End();
}

void LaserProjectile::End() {
    isActive = false;
    ReturnToPool();
}
