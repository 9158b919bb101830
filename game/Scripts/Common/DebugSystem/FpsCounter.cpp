/*
 * Counts frames and unscaled seconds until a sample is long enough, shows their rounded quotient
 * and starts again; 31 frames in 0.51 seconds read as "FPS 61".
 */
#include "Scripts/Common/DebugSystem/FpsCounter.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void FpsCounter::OnEnable() {
    frames_ = 0;
    seconds_ = 0;
}

void FpsCounter::Update() {
    ++frames_;
    seconds_ += engine::Time::UnscaledDeltaTime();
    if (seconds_ < kSampleSeconds) return;
    if (engine::Text* text = label.Get())
        text->SetText("FPS " + std::to_string(static_cast<int>(std::lround(frames_ / seconds_))));
    frames_ = 0;
    seconds_ = 0;
}
