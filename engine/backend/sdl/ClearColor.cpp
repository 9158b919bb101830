/*
 * Asks for the main camera only while a runtime is current, and uses black otherwise.
 */
#include "engine/backend/sdl/ClearColor.h"

#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"

namespace engine::sdl {

Color FrameClearColor() {
    const Camera* camera = Runtime::HasCurrent() ? Camera::main() : nullptr;
    return camera ? camera->backgroundColor : colors::Black;
}

}  // namespace engine::sdl
