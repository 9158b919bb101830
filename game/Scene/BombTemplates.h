#pragma once
// The bombs' templates: the fire bomb, the ice bomb and the poison bomb, each with an impact drawn
// for a blast of radius 1 (the bomb scales it to its own), and the two shots bombs launch, the
// fire bomb's mini-bomb and the ice bomb's shard, which live in the pool "Projectile" as well.
#include <string_view>

#include "Scene/ProjectileTemplates.h"
#include "engine/core/Color.h"
#include "engine/core/Resources.h"
#include "engine/pool/Pool.h"

inline constexpr std::string_view kMiniBombPath = "Projectiles/MiniBomb";
inline constexpr std::string_view kIceShardPath = "Projectiles/IceShard";
// The sound of a bomb's blast, from the game's sound catalogue.
inline constexpr const char* kExplosionClip = "Explosion";

// colour: the throwing hero's, for the rim of the body.
ShotBuilder MakeFireBomb(engine::Color colour);
ShotBuilder MakeIceBomb(engine::Color colour);
ShotBuilder MakePoisonBomb(engine::Color colour);

// The mini-bomb and the shard under their paths.
void RegisterBombLaunches(engine::Resources& resources);
void AddBombLaunches(engine::Pool& pool, const engine::Resources& resources);
