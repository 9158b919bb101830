#pragma once
// Writes a drawn frame as a PNG into the folder GRIDCHARGE_SHOTS_DIR names, so that a developer
// can look at what a test checked; without the variable nothing is written.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL_image.h>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

namespace testing_support {

inline void KeepShot(SDL_Surface* frame, const std::string& name, glm::ivec2 screen) {
    const char* folder = std::getenv("GRIDCHARGE_SHOTS_DIR");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    std::string file = (std::filesystem::path(folder) /
                        (name + "-" + std::to_string(screen.x) + "x" + std::to_string(screen.y) + ".png"))
                           .string();
    EXPECT_EQ(IMG_SavePNG(frame, file.c_str()), 0) << file;
}

}  // namespace testing_support
