#pragma once
// A headless runtime for one test, stepped with a binary-exact frame time so sums stay exact.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace testing_support {

inline constexpr float kFrame = 1.0f / 64.0f;

struct TestRuntime {
    engine::HeadlessBackend backend;
    engine::Runtime runtime{backend};

    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) runtime.Frame(dt);
    }
    // Steps whole frames until at least `seconds` of real time have passed.
    void StepSeconds(float seconds, float dt = kFrame) {
        int frames = static_cast<int>(seconds / dt + 0.999f);
        Step(frames, dt);
    }
    engine::Scene& scene() { return runtime.scene(); }
};

// Captures device-log lines for the lifetime of the object.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { engine::Log::ResetSink(); }
    int Count(std::string_view text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.text == text; }));
    }
    // Warnings and errors: what a fault is told with.
    int Problems() const {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [](const Line& l) { return l.level != engine::LogLevel::Info; }));
    }
    bool Contains(std::string_view fragment) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
    }
    std::vector<Line> lines;
};

}  // namespace testing_support
