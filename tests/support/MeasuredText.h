#pragma once
// Labels laid out with the font the SDL painter draws in, on a headless screen of a given size,
// so that a test can tell whether a text fits where it is drawn.
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "engine/backend/sdl/FontFile.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "support/TestRuntime.h"

namespace testing_support {

struct MeasuredText {
    std::string font;
    std::optional<engine::sdl::TtfFontMetrics> metrics;

    // Fails the test when the font is not installed. Declare this before the runtime, which
    // keeps a pointer to the metrics.
    void Attach(TestRuntime& t, glm::ivec2 screen) {
        auto found = engine::sdl::FindFontFile();
        ASSERT_TRUE(found) << "install " << engine::sdl::kDefaultFontPackage;
        font = *found;
        metrics.emplace(font);
        t.backend.SetScreenSize(screen);
        t.backend.SetFonts(&*metrics);
    }
};

}  // namespace testing_support
