/*
 * Spawns the projectile templates of heroes 4, 5 and 6 and checks that the expected component and
 * the parts it refers to are present.
 */
#include <gtest/gtest.h>

#include "Scripts/Projectile/BoomerangProjectile.h"
#include "Scripts/Projectile/ElectricProjectile.h"
#include "Scripts/Projectile/LaserProjectile.h"
#include "support/ShotField.h"

using testing_support::ShotField;

namespace {

// Spawning yields null when the instance lacks a T, so a template of the wrong kind is caught by
// the caller's null check before any field is read.
template <class T>
T* Take(ShotField& s, int hero) {
    return FactoryObject::Spawn<T>(FactoryObject::Projectile, s.Template(ProjectileTemplatePath(hero)));
}

}  // namespace

// What each kind cannot work without comes with its template.
TEST(FlyerTemplatesTest, HeroesFourToSixFireTheirOwnKindsWithTheirPartsInPlace) {
    ShotField s;
    auto* boomerang = Take<BoomerangProjectile>(s, 4);
    ASSERT_NE(boomerang, nullptr);
    EXPECT_NE(boomerang->display, nullptr);

    auto* bolt = Take<ElectricProjectile>(s, 5);
    ASSERT_NE(bolt, nullptr);
    EXPECT_NE(bolt->trail, nullptr);
    EXPECT_NE(bolt->impact, nullptr);
    EXPECT_GT(bolt->bounceCountBase, 0);
    EXPECT_GT(bolt->radius, 0);

    auto* laser = Take<LaserProjectile>(s, 6);
    ASSERT_NE(laser, nullptr);
    ASSERT_NE(laser->laserRenderer, nullptr);
    EXPECT_GT(laser->lifeTime, 0);
}
