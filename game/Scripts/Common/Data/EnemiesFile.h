#pragma once
// enemies.json: the definition behind each enemy template "Enemy_{id}".
#include <map>
#include <string>

#include "Scripts/Enemy/EnemyDefinition.h"

// By enemy id.
std::map<int, EnemyDefinition> ReadEnemiesFile(const std::string& folder);
