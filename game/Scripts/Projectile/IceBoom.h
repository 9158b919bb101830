#pragma once
// The frost witch's bomb: a fixed blast that slows every enemy its hit leaves alive; a level-3
// hero's bomb also sends four ice shards (straight shots, which do not slow) out of it.
#include "Scripts/Projectile/BombProjectile.h"
#include "Scripts/Projectile/StraightProjectile.h"
#include "Scripts/StatusEffect/CrowdControlData.h"

class IceBoom : public BombProjectile {
public:
    static constexpr float kRadius = 1.5f;

    const engine::Template* straightProjectile = nullptr;  // one of the pool's templates; set by the template
    Moorland::FrostbiteEffectData statusEffectData;        // the slow; its values set by the template

    float radius() const override { return kRadius; }
    // The slow is caused by the hero that threw the bomb.
    void Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) override;
    void Explode() override;
    // The hit, then the slow (restarted when the enemy is slowed already); an enemy this hit has
    // killed is not slowed.
    void DealDamage(Enemy& enemy) override;

protected:
    bool ExplosionNeedsOwner() const override { return true; }
};
