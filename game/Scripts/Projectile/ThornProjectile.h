#pragma once
// A thorn is a trap on the ground: it waits where it was dropped for its lifetime, aims at the
// nearest live enemy every update and hits it once, as soon as that enemy comes within radius of
// the thorn's body; the hit ends it. It starts with the base's Initialize alone.
#include "Scripts/Projectile/Projectile.h"

class ThornProjectile : public Projectile {
public:
    static constexpr float kImpactSeconds = 2.0f;
    // How far a thorn looks for the enemy it aims at.
    static constexpr float kSearchRange = 15.0f;

    float radius = 0;  // world units around the body; set by the template

    void DespawnProjectile();

protected:
    void UpdateLogic() override;
};
