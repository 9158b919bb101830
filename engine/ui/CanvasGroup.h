#pragma once
// Settings for an interface object and everything below it: alpha multiplies what they draw,
// interactable = false makes their controls ignore presses, blocksRaycasts = false lets pointers
// pass through them to what lies beneath. Nested groups combine (alphas multiply, a false wins)
// unless the inner one ignores the groups above it. Only enabled groups on active objects count.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
