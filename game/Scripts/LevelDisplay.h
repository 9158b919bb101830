#pragma once
// The level badge above every placed piece, hero or connector part: the level's sprite and, for
// heroes, a charge bar. Loaded as the packaged resource "LevelDisplay".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class LevelDisplay : public engine::Component {
public:
    static constexpr const char* kResourcePath = "LevelDisplay";

    engine::Handle<engine::SpriteRenderer> spriteRenderer;  // shows the level sprite
    std::vector<engine::SpritePtr> lvSprs;                  // entry level - 1 is shown
    engine::Handle<engine::SpriteRenderer> fill;            // the charge bar

    // A level without a sprite leaves the badge as it is.
    void SetLevel(int level);
    // Shows the bar at current / max (empty when max is not above 0).
    void SetProgress(int current, int max);
    void SetActiveFill(bool status);
};
