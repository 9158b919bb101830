#pragma once
// Finding the font that all text is drawn with, and the whole pixel size it is opened at.
#include <optional>
#include <string>

namespace engine::sdl {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDefaultFontFamily = "DejaVu Sans";
inline constexpr const char* kDefaultFontPackage = "fonts-dejavu-core";

// The file at preferredPath when it exists, else the file fontconfig (fc-match) gives for the
// family, else nothing.
// The pixel size text of this em size is drawn and measured at.
int FontPixelSize(float fontSize);

std::optional<std::string> FindFontFile(const std::string& preferredPath = kDefaultFontPath,
                                        const std::string& family = kDefaultFontFamily);

}  // namespace engine::sdl
