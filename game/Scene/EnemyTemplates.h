#pragma once
// The enemies as templates: "Enemy_{id}" for every enemy of the data (its skeleton and look, its
// stats and animation names, an effect holder) and the hit effect "Fx_Blood", all held by the
// pool "PoopManager".
#include "Scripts/Common/Data/GameData.h"
#include "engine/core/Resources.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolDirectory.h"

void RegisterEnemyTemplates(engine::Resources& resources, const GameData& data);
// The pool "PoopManager" with the templates registered above.
engine::Pool& CreateEnemyPool(engine::PoolDirectory& pools, const engine::Resources& resources, const GameData& data);
