#pragma once
// Clips everything below its object to the object's rectangle on screen (its bounding box when
// turned): what lies outside is neither drawn nor hit by pointers. A scroll view's viewport
// carries one. The object's own graphics are not clipped by it.
#include "engine/core/Component.h"

namespace engine {

class RectMask final : public Component {};

}  // namespace engine
