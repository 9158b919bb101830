#pragma once
// A bolt that flies to its target and then jumps on, each time to the nearest enemy not yet in its
// chain, while jumps and enemies in reach remain. The hero's stat level scales both the number of
// jumps and their reach; a level-3 hero's bolt can stun every enemy that survives its hit.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Projectile/Projectile.h"
#include "Scripts/StatusEffect/CrowdControlData.h"
#include "engine/render/ParticleEffect.h"

class ElectricProjectile : public Projectile {
public:
    static constexpr float kImpactSeconds = 2.0f;
    // Arrived when the bolt is nearer its current target than this.
    static constexpr float kArrival = 0.05f;
    static constexpr int kStunLevel = 3;

    int bounceCountBase = 0;  // jumps per stat level; set by the template
    float radius = 0;         // jump reach per stat level, world units; set by the template
    int stunRate = 100;       // percent, at hero level 3
    engine::Handle<Enemy> currentTarget;
    int bounceCount = 0;                            // jumps made so far
    std::vector<engine::Handle<Enemy>> hitEnemies;  // the chain so far, in order, the one flown to included
    std::unique_ptr<Moorland::StunningEffectData> statusEffectData;  // made anew by every launch
    engine::ParticleEffect* trail = nullptr;                          // a child of the bolt

    void Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) override;
    int MaxBounce() const;
    float Radius() const;
    // The nearest live enemy strictly within Radius that is not in the chain; the earlier one in
    // the spawner's list on equal distances.
    Enemy* GetNextBounceTarget(glm::vec2 fromPos) const;
    // Hits the enemy and, at hero level 3, rolls the stun on it unless the hit killed it.
    void DealDamage(Enemy& enemy);
    // The bolt ends: its hit effect shows, and it goes back to the pool 2 s later.
    void DespawnProjectile();

protected:
    void UpdateLogic() override;

private:
    bool InChain(const Enemy& enemy) const;
    void Stun(Enemy& enemy);

    // Where the current target was last seen: once its body has gone back to its pool the bolt
    // still flies there, and jumps on or ends, rather than hanging in the air.
    glm::vec3 aimPoint_{0};
};
