#pragma once
// The splash as the scene lays it out, over everything else on the interface canvas: the game's
// name over a small grid of charged tiles, and the progress bar with its travelling power ball
// and percent label.
#include "Scripts/UISplashLoading.h"
#include "engine/core/GameObject.h"

UISplashLoading& BuildSplash(engine::GameObject& canvas);
