#pragma once
// The power cards' icons: pictures made of shapes, registered as templates under the icon names
// the card catalogue gives ("PowerCards/IncreaseDamage"). Each picture fills a square of kIconSize
// layout units around its parent's centre.
#include "engine/core/Resources.h"

inline constexpr float kIconSize = 170;

void RegisterPowerCardIcons(engine::Resources& resources);
