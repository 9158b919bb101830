#pragma once
// What the program starts: the game's scene over the loaded catalogues.
#include "Scripts/Common/Data/GameData.h"
#include "engine/core/Runtime.h"

void Bootstrap(engine::Runtime& runtime, const GameData& data);
