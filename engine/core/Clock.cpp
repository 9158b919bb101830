/*
 * Caps the frame's real time before scaling it: by default a one-second stall advances realTime by
 * a third.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(float realSeconds) {
    unscaledDeltaTime = std::clamp(realSeconds, 0.0f, maximumDeltaTime);
    deltaTime = unscaledDeltaTime * std::max(timeScale, 0.0f);
    gameTime += deltaTime;
    realTime += unscaledDeltaTime;
    ++frameCount;
}

}  // namespace engine
