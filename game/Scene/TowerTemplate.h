#pragma once
// The power tower as a template: its look, the hidden line it copies for every power line, the
// ball it fires and the sound of a shot.
#include "Scripts/Common/Data/GameData.h"
#include "engine/core/Resources.h"

inline constexpr const char* kTowerPowerTemplate = "Board/TowerPower";
// The sound of a shot, in the common sound catalogue.
inline constexpr const char* kTowerShotClip = "PowerBall";

// The ball template ("Board/PowerBall") is looked up in resources when a tower is made.
void RegisterTowerTemplate(engine::Resources& resources, const GameData& data);
