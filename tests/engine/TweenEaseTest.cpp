/*
 * Checks engine::Evaluate against worked points on the ease curves, with a small tolerance inside
 * the curve and exact equality at 0 and 1.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;

namespace {

struct EaseCase {
    Ease ease;
    float progress;
    float expected;
};

}  // namespace

TEST(Ease, EndPointsAndKnownValues) {
    // InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at 0.75 it mirrors that as 1 - 0.125 = 0.875.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutBack, 0.5f, 1.0876975f},  // past the end on the way
        {Ease::OutQuad, -1.0f, 0.0f},        // clamped
        {Ease::OutBack, 2.0f, 1.0f},
    };
    for (const EaseCase& c : cases) {
        EXPECT_NEAR(engine::Evaluate(c.ease, c.progress), c.expected, 1e-6f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.progress;
    }
    // No tolerance at the ends, even for OutBack, which overshoots on the way. The eases are
    // listed by hand, so a new one needs adding here.
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutQuart,
                      Ease::OutBack}) {
        EXPECT_EQ(engine::Evaluate(ease, 0.0f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(engine::Evaluate(ease, 1.0f), 1.0f) << static_cast<int>(ease);
    }
}
