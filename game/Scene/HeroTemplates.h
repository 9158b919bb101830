#pragma once
// The heroes as templates, one per hero definition, registered under the path the definition
// names ("Characters/Character{ID}"): the kind of that ID, its skeleton "Character{ID}" under a
// mirrored picture root, the point its projectiles leave from, its projectile template, its shot
// sound and a spark for the balls that charge it. The projectile templates are registered first
// (RegisterProjectileTemplates).
#include "Scripts/Common/Data/GameData.h"
#include "engine/core/Resources.h"

// A definition whose ID names no kind, or whose skeleton or projectile template is missing, is a
// DataError naming it.
void RegisterHeroTemplates(engine::Resources& resources, const GameData& data);
