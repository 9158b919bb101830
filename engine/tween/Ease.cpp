/*
 * Computes each curve as a polynomial in t or in the remaining share u, once both ends have been
 * returned exactly.
 */
#include "engine/tween/Ease.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float u = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - u * u;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::OutCubic: return 1 - u * u * u;
        case Ease::OutQuart: return 1 - u * u * u * u;
        case Ease::OutBack: {
            constexpr float overshoot = 1.70158f;
            // At t = 0.5 this gives 1 - 0.338 + 0.425, about 1.088.
            return 1 + (overshoot + 1) * -u * u * u + overshoot * u * u;
        }
    }
    return t;
}

}  // namespace engine
