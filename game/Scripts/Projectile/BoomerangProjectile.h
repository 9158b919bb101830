#pragma once
// A shot thrown in a loop: out to its target on a curve bulging to the left, then back to its hero
// on a curve bulging the other way, following both as they move. It hits its target on arrival and
// every enemy it touches on the way, each once per throw, and goes back to the pool when it is home.
#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/Projectile/Projectile.h"

class BoomerangProjectile : public Projectile {
public:
    // The box around the boomerang that touches enemies, and the smallest leg it divides by.
    static constexpr float kContactSize = 1.0f;
    static constexpr float kShortestLeg = 0.01f;

    bool returning = false;                         // on the way back
    glm::vec3 startPos{0};                          // where the current leg began
    float t = 0;                                    // 0 to 1 along the current leg
    std::vector<engine::Handle<Enemy>> hitEnemies;  // this throw's, out and back together
    float curveHeight = 0.5f;                       // sideways bulge, as a share of the leg's length

    void Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) override;

protected:
    void UpdateLogic() override;

private:
    // Hits the enemy unless this throw has hit it already.
    void HitOnce(Enemy& enemy);
    void TouchEnemies();
    // Back to the pool at once, with no impact: home, or its hero is gone.
    void Vanish();
};
