#pragma once
// The two clocks: game time advances by the scaled frame time, real time by the unscaled one.
// The game's own pause is a game state and never touches the time scale.
#include <cstdint>

namespace engine {

struct Clock {
    float deltaTime = 0;           // scaled
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;  // game seconds per fixed step
    float maximumDeltaTime = 1.0f / 3.0f;
    double gameTime = 0;
    double realTime = 0;
    int64_t frameCount = 0;        // frames begun; the first frame is 1
    int targetFrameRate = -1;      // -1: as fast as the backend allows

    void BeginFrame(float realSeconds);
};

}  // namespace engine
