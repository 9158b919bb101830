#pragma once
// Sizes a root canvas's layout to the screen: the layout is designed at referenceResolution, and
// the canvas is scaled so that it fits the screen by its width (match 0), by its height (match 1)
// or by a blend of the two, taken in log space:
//   scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), match)
// The canvas's layout rectangle is then the screen size divided by the scale. Sits on the canvas
// object; the canvas reads it whenever it fits itself to the screen.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class CanvasScaler final : public Component {
public:
    glm::vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0 width .. 1 height

    // 1 for a screen or reference of no size.
    float ScaleFactorFor(glm::vec2 screenSize) const;
};

}  // namespace engine
