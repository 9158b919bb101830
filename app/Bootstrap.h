#pragma once
// The scene the program starts with. The game's start-up takes this place.
#include "AppConfig.h"
#include "engine/core/Runtime.h"

void Bootstrap(engine::Runtime& runtime, const AppConfig& config);
