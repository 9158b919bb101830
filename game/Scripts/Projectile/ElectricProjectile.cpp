/*
 * Sends a bolt from enemy to enemy: it homes on currentTarget, deals damage on arrival, then picks
 * the nearest live enemy not yet in the chain or ends. Number of jumps and reach both scale with
 * the hero's level, so the bolt is dropped as soon as its hero is gone. hitEnemies holds every
 * enemy aimed at since launch, entered when chosen and not when hit.
 */
#include "Scripts/Projectile/ElectricProjectile.h"


#include <glm/geometric.hpp>

#include "Scripts/Extensions/GetEnemiesExtension.h"
#include "Scripts/Extensions/RandomExtension.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/StatusEffect/StatusEffectApplication.h"
#include "engine/core/Time.h"

using Moorland::StatusEffectType;

void ElectricProjectile::Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) {
    Projectile::Initialize(damageInfo, target, owner);
    statusEffectData = std::make_unique<Moorland::StunningEffectData>(owner, StatusEffectType::STUNNING);
    currentTarget = target;
    bounceCount = 0;
    hitEnemies.clear();
    if (trail) {
        trail->Clear();
        trail->Play();
    }
    // The first target joins the chain at launch, so no later jump can return to it.
    if (target) hitEnemies.emplace_back(target);
    aimPoint_ = target ? target->transform().position() : transform().position();
}

// Counts jumps, not hits: a base of 2 at level 3 allows 6 jumps after the first target. It is read
// again at each arrival, so a change of the hero's level in flight counts.
int ElectricProjectile::MaxBounce() const { return owner ? bounceCountBase * owner->characterStats.level : 0; }

float ElectricProjectile::Radius() const {
    return owner ? radius * static_cast<float>(owner->characterStats.level) : 0;
}

bool ElectricProjectile::InChain(const Enemy& enemy) const {
    return GetEnemiesExtension::Contains(hitEnemies, enemy);
}

Enemy* ElectricProjectile::GetNextBounceTarget(glm::vec2 fromPos) const {
    LevelController* level = LevelController::Instance();
    SpawnEnemy* spawner = level ? level->spawnEnemy.Get() : nullptr;
    if (!spawner) return nullptr;
    Enemy* best = nullptr;
    // Starts at the full reach and shrinks with each better candidate, leaving the nearest one.
    // The comparison is strict, so an enemy exactly at the reach is not chosen, and of two equally
    // near the first visited wins.
    float bestDistance = Radius();
    glm::vec2 low, high;
    SpawnEnemy::AroundCircle(fromPos, bestDistance, low, high);
    spawner->ForEachEnemyNear(low, high, [&](const engine::Handle<Enemy>& candidate) {
        // The liveness test must come first, because InChain dereferences the handle.
        if (!GetEnemiesExtension::IsLive(candidate) || InChain(*candidate)) return true;
        float distance = glm::distance(GetEnemiesExtension::PlanePosition(*candidate), fromPos);
        if (distance < bestDistance) {
            best = candidate.Get();
            bestDistance = distance;
        }
        return true;
    });
    return best;
}

void ElectricProjectile::DealDamage(Enemy& enemy) {
    enemy.TakeDamage(damageInfo);
    // The status is tested after the damage, so an enemy killed by this very hit is not stunned.
    if (!owner || owner->level != kStunLevel || enemy.enemyStatus() == EnemyStatus::Die) return;
    if (RandomExtension::TryRandom(stunRate)) Stun(enemy);
}

void ElectricProjectile::Stun(Enemy& enemy) {
    if (statusEffectData)
        Moorland::ApplyStatusEffect(enemy, StatusEffectType::STUNNING, *statusEffectData,
                                    Moorland::EffectPlacement::AboveEnemy);
}

void ElectricProjectile::DespawnProjectile() {
    isActive = false;
    ShowImpact();
    ReturnToPool(kImpactSeconds);
}

void ElectricProjectile::UpdateLogic() {
    if (!isActive) return;
    // The jumps and the stun are its hero's: without the hero the bolt has nothing to go on.
    if (!owner) {
        isActive = false;
        if (display) display->SetActive(false);
        ReturnToPool();
        return;
    }
    // If the target has gone, the bolt still flies to the last known point, deals nothing there
    // and may jump on from it.
    if (Enemy* enemy = currentTarget.Get()) aimPoint_ = enemy->transform().position();

    glm::vec3 position = transform().position();
    glm::vec3 toTarget = aimPoint_ - position;
    float remaining = glm::length(toTarget);
    float step = speed * engine::Time::DeltaTime();
    transform().SetPosition(remaining <= step ? aimPoint_ : position + toTarget / remaining * step);
    if (glm::distance(transform().position(), aimPoint_) >= kArrival) return;

    if (Enemy* enemy = currentTarget.Get()) DealDamage(*enemy);
    // At most one jump starts per update. The bolt stays active and flies the new leg from the
    // next update on, with aimPoint_ already set in case the new target vanishes before then.
    if (bounceCount < MaxBounce()) {
        if (Enemy* next = GetNextBounceTarget(glm::vec2(transform().position()))) {
            currentTarget = next;
            bounceCount += 1;
            hitEnemies.emplace_back(next);
            aimPoint_ = next->transform().position();
            return;
        }
    }
    // Reached when the jumps are used up or no fresh enemy is within reach.
    DespawnProjectile();
}
