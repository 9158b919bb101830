#pragma once
// A ball of power flying along a tower's line; it shows the power it carries with one look per level.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"

class PowerBall : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> levels;  // entry level - 1 is the visible one

    // Any level without a look hides them all.
    void ChangeLevel(int level);
};
