/*
 * Recentres the quadrangle on the object's position, dropping z.
 */
#include "Scripts/Common/QuadrangleBounds.h"

#include "engine/core/Transform.h"

void QuadrangleBounds::Reset() {
    glm::vec3 position = transform().position();
    quadrangle = Quadrangle({position.x, position.y});
}
