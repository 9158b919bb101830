#pragma once
// The start-up progress bar, shown over everything. Purely timed: it fills over the duration it is
// given and then hides and calls back.
#include <functional>

#include "engine/core/Renderer.h"

class UISplashLoading : public engine::Renderer {
public:
    bool IsActive = false;
    float timer = 0;
    float duration = 0;
    std::function<void()> onComplete;

    // Restarts the fill; a callback given earlier is dropped.
    void StartLoading(float seconds, std::function<void()> callBack);

    void Draw(engine::DrawContext& context) override;

protected:
    void Update() override;
};
