#pragma once
// A world-space fill bar scaled along x, with an optional trailing bar that follows the fill after a
// wait. It shows on each update and hides itself 3 s after the last one.
#include "engine/core/Component.h"
#include "engine/core/Life.h"

namespace engine {
class GameObject;
}

class SpriteBar : public engine::Component {
public:
    engine::Handle<engine::GameObject> fillbar;
    engine::Handle<engine::GameObject> shrinkBar;  // may be empty
    float shrinkTime = 0;                          // s the trailing bar waits before following
    bool scaleY = false;                           // the fill scales along y as well
    float shrinkTimer = 0;
    float deactiveTimer = 0;

    // Full fill, then hidden.
    void Initialize();
    // Not-a-number and amounts of 0 or less count as 0.
    void UpdateBar(float normalizeAmount);
    void Deactive();

protected:
    void Update() override;

private:
    void SetFill(float amount);
};
