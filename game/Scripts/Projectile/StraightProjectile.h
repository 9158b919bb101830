#pragma once
// A shot that flies straight along its facing (its local x axis) and hits every live enemy that
// comes within its radius, each once per flight; it goes back to the pool when its lifetime ends.
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Projectile/Projectile.h"

class StraightProjectile : public Projectile {
public:
    std::vector<engine::Handle<Enemy>> hitEnemies;  // this flight's
    float radius = 0;                                // world units around the projectile; set by the template
    float currentTime = 0;                           // seconds flown

    void Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) override;
    // Turns the projectile so that it flies along direct.
    void InitializeStraightProjectile(glm::vec2 direct);
    // Hits the live enemies within radius that this flight has not hit yet.
    void CheckHitEnemies();

protected:
    void UpdateLogic() override;

private:
    bool HasHit(const Enemy& enemy) const;
};
