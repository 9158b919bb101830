/*
 * Answers whether a press started this frame by scanning the current runtime's touches. Only the
 * Began phase counts, so a pointer that is held or released gives false.
 */
#include "Scripts/UI/Base/UIPointer.h"

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"

bool PressedInside(glm::vec2 min, glm::vec2 max) {
    for (const engine::Touch& touch : engine::Runtime::Current().input().Touches()) {
        if (touch.phase != engine::PointerPhase::Began) continue;
        glm::vec2 p = touch.position;
        // min must hold the smaller coordinates; with the corners swapped on an axis, no point
        // with min and max apart passes.
        if (p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y) return true;
    }
    return false;
}

bool PressedAnywhere() {
    for (const engine::Touch& touch : engine::Runtime::Current().input().Touches())
        if (touch.phase == engine::PointerPhase::Began) return true;
    return false;
}
