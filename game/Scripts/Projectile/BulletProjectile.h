#pragma once
// A homing shot: flies at constant speed to where its target is now, every frame, and hits it
// once on arrival; its hit effect shows for 2 s before it goes back to the pool.
#include <glm/vec3.hpp>

#include "Scripts/Projectile/Projectile.h"
#include "engine/render/ParticleEffect.h"

class BulletProjectile : public Projectile {
public:
    static constexpr float kImpactSeconds = 2.0f;
    // Arrived when the bullet is within this distance of the target.
    static constexpr float kArrival = 1e-5f;

    // A child of the bullet, or none: the trail restarted on every launch.
    engine::ParticleEffect* trail = nullptr;

    void Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) override;
    // A dying enemy takes nothing.
    void DealDamage(Enemy& enemy);

protected:
    void UpdateLogic() override;

private:
    // Where the target was last seen. Once a dead target's body has gone back to its pool the
    // bullet still flies there and ends as on a hit, so it never hangs in the air.
    glm::vec3 aimPoint_{0};
};
