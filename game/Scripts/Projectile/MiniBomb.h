#pragma once
// The small bomb a fire bomb throws out: it flies a fixed direction for its whole lifetime on a
// low arc, then bursts silently on every live enemy within its radius and goes back to the pool
// half a second later. It needs neither its target nor its hero.
#include <glm/vec2.hpp>

#include "Scripts/Projectile/Projectile.h"

class MiniBomb : public Projectile {
public:
    static constexpr float kImpactSeconds = 0.5f;
    static constexpr float kEndScale = 0.5f;  // the body's scale on the ground
    static constexpr float kTopScale = 0.9f;  // and at the top of the arc

    float height = 0;       // peak of the arc, world units; set by the template
    float radius = 0;       // of the burst, world units; set by the template
    float currentTime = 0;  // seconds flown
    glm::vec2 direct{0};    // of travel, per unit of speed

    void Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) override;
    void InitializeMiniBomb(glm::vec2 direct);
    // A dying enemy takes nothing.
    virtual void DealDamage(Enemy& enemy);

protected:
    void UpdateLogic() override;
};
