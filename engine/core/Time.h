/*
 * Forwards each call to the clock of Runtime::Current(), looked up anew every time, so nothing is
 * kept here and the values follow whichever runtime is current. The setters write straight into
 * that same clock.
 */
#pragma once
// Read-only view of the current runtime's clocks, for game code.
#include <cstdint>

#include "engine/core/Runtime.h"

namespace engine {

struct Time {
    static float DeltaTime() { return Runtime::Current().clock().deltaTime; }
    static float UnscaledDeltaTime() { return Runtime::Current().clock().unscaledDeltaTime; }
    static float FixedDeltaTime() { return Runtime::Current().clock().fixedDeltaTime; }
    static float TimeScale() { return Runtime::Current().clock().timeScale; }
    // Stored as given: zero and negative scales are not filtered here.
    static void SetTimeScale(float scale) { Runtime::Current().clock().timeScale = scale; }
    static double GameTime() { return Runtime::Current().clock().gameTime; }
    static double RealTime() { return Runtime::Current().clock().realTime; }
    static int64_t FrameCount() { return Runtime::Current().clock().frameCount; }
    static int TargetFrameRate() { return Runtime::Current().clock().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { Runtime::Current().clock().targetFrameRate = fps; }
};

}  // namespace engine
