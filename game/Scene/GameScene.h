#pragma once
// The game's one scene, as the editor would have laid it out: the managers on their objects,
// wired to each other and to the loaded catalogues. The catalogues must outlive the runtime.
#include "Scripts/Common/Data/GameData.h"
#include "engine/core/Runtime.h"

void BuildGameScene(engine::Runtime& runtime, const GameData& data);
