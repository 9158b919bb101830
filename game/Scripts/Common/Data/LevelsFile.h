#pragma once
// levels.json: the level catalogue, each level's board and enemy plan.
#include <map>
#include <string>

#include "Scripts/Enemy/EnemyDefinition.h"
#include "Scripts/Level/LevelContainerSO.h"

// Every enemy id of every turn must have a definition in enemies.
LevelContainerSO ReadLevelsFile(const std::string& folder, const std::map<int, EnemyDefinition>& enemies);
