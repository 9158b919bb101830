#pragma once
// A log rolls in a straight line the way its target stood at launch, neither following it nor
// stopping where it stood. Every live enemy inside its rectangle is hit once per roll; from hero
// level 2 the survivors are knocked up, and from level 3 the log drops thorns at its anchors every
// timeSpawn seconds. A log whose hero has gone (sold, merged away) ends at once, since its level
// has nobody to come from.
#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/Projectile/Projectile.h"
#include "Scripts/StatusEffect/CrowdControlData.h"
#include "engine/core/Life.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

class LogProjectile : public Projectile {
public:
    static constexpr float kImpactSeconds = 2.0f;
    static constexpr int kKnockUpLevel = 2;
    static constexpr int kThornLevel = 3;
    static constexpr float kFirstThornSeconds = 1.0f;
    // A thorn's hit, whatever the hero's damage.
    static constexpr int kThornDamage = 10;

    glm::vec3 moveDir{0};                            // unit direction of travel, fixed at launch
    std::vector<engine::Handle<Enemy>> damagedEnemies;  // this roll's
    float hitWidth = 1.2f;                           // rectangle along the travel, world units
    float projectileLength = 1.5f;                   // rectangle across the travel, world units
    // Children of the log, made with it by its template: where thorns are dropped.
    std::vector<engine::Transform*> thornSpawnPos;
    float timeSpawn = 1;                             // seconds between thorn drops
    const engine::Template* thornProjectile = nullptr;  // one of the pool's templates
    float timeSpawnCounter = 0;                      // seconds to the next drop
    Moorland::KnockUpEffectData statusEffectData;    // set by the template

    void Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) override;
    // Hits the live enemies inside the rectangle that this roll has not hit yet.
    void DetectEnemiesRectangle();
    static void RectangleBox(const glm::mat4& toLocal, glm::vec2 half, glm::vec2& low, glm::vec2& high);
    void DealDamage(Enemy& enemy);
    // One thorn at each point, in list order.
    void SpawnThorn(const std::vector<engine::Transform*>& points);
    void DespawnProjectile();

protected:
    void UpdateLogic() override;

private:
    bool HasDamaged(const Enemy& enemy) const;
};
