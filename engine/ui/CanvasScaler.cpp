/*
 * Turns a screen size into a canvas scale by blending the width and height ratios as logarithms.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/tween/Lerp.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Against 1080x1920, a 2160x1920 screen gives logs 1 and 0; match 0.5 blends them to 0.5, a
    // scale of about 1.41.
    float byWidth = std::log2(screenSize.x / referenceResolution.x);
    float byHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(Lerp(byWidth, byHeight, matchWidthOrHeight));
}

}  // namespace engine
