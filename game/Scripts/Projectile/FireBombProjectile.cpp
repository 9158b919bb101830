/*
 * Picks the blast radius from the hero's current level, falling back to explodeRadius1 without a
 * hero, and follows the base blast with mini-bombs at kMaxLevel.
 */
#include "Scripts/Projectile/FireBombProjectile.h"

float FireBombProjectile::radius() const { return owner && owner->level >= 2 ? explodeRadius2 : explodeRadius1; }

void FireBombProjectile::Explode() {
    BombProjectile::Explode();
    if (owner && owner->level == Character::kMaxLevel) SplitInto(miniBomb, &MiniBomb::InitializeMiniBomb);
}
