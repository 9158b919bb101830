#pragma once
// The bomber's bomb: a blast of explodeRadius1 from a level-1 hero and explodeRadius2 from a
// higher one; a level-3 hero's bomb also throws four mini-bombs out of the blast.
#include "Scripts/Projectile/BombProjectile.h"
#include "Scripts/Projectile/MiniBomb.h"

class FireBombProjectile : public BombProjectile {
public:
    float explodeRadius1 = 1;
    float explodeRadius2 = 1.5f;
    const engine::Template* miniBomb = nullptr;  // one of the pool's templates; set by the template

    float radius() const override;
    void Explode() override;

protected:
    bool ExplosionNeedsOwner() const override { return true; }
};
