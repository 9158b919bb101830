#pragma once
// The shots as templates, all held by the pool "Projectile": one per attacking hero, in that
// hero's colour. The gunner fires a homing bullet and the archer a straight arrow; the others
// fire their own kinds (bombs, boomerang, electric bolt, laser, log), whose looks and parts live
// in their own template files. Each row's ShotBuilder is made from the hero's colour; the shots
// those kinds launch in turn (mini-bombs, ice shards, thorns) are in the pool too.
#include <memory>
#include <string_view>
#include <utility>

#include "Scripts/Common/Data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Color.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolDirectory.h"

using ShotBuilder = engine::Template::Builder;

// A builder whose shots all draw with one look, made once and shared by every instance.
template <class Look, void (*build)(engine::GameObject&, const Look&)>
ShotBuilder ShareLook(Look look) {
    auto shared = std::make_shared<const Look>(std::move(look));
    return [shared](engine::GameObject& root) { build(root, *shared); };
}

// The template path of hero heroId's projectile ("Projectiles/Bullet" for hero 1); empty for a
// hero that fires none.
std::string_view ProjectileTemplatePath(int heroId);

void RegisterProjectileTemplates(engine::Resources& resources, const GameData& data);
// The pool "Projectile" with the templates registered above.
engine::Pool& CreateProjectilePool(engine::PoolDirectory& pools, const engine::Resources& resources);
