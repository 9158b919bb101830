#pragma once
// What a skeleton looks like on screen in the stand-in: layers of filled outlines, each riding on
// one part of a fixed little rig (body, head, arms, held weapon, legs) so that animations move the
// parts, not one picture. Every layer is drawn over a dark rim a little larger than itself, which
// gives the whole character one outline against any ground. Layers are tessellated when the look
// is built; drawing only moves their points.
#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace engine {

// The parts of the rig. The head and both arms ride on the body, the weapon on the front arm; the
// body and the legs on the root.
enum class LookPart { Body, Head, ArmBack, ArmFront, Weapon, LegBack, LegFront };
inline constexpr int kLookPartCount = 7;
// The levels a look tells apart; a higher one is drawn as the last.
inline constexpr int kLookLevels = 3;

struct LookLayer {
    LookPart part = LookPart::Body;
    Color color = colors::White;
    // Unit look coordinates ([-0.5, 0.5] spans the look's size, y up), counter-clockwise.
    std::vector<glm::vec2> outline;
    std::vector<glm::vec2> rim;  // the outline grown outwards, point for point; empty: no rim
    std::vector<int> triangles;  // three outline indices each, for the outline and the rim alike
    // Bit n - 1 set: shown at level n.
    unsigned levels = ~0u;
    // Shown only while one of these animations plays on track 0 (none listed: always), and never
    // while one of `hiddenIn` does.
    std::vector<std::string> shownIn;
    std::vector<std::string> hiddenIn;
};

struct SkeletonLook {
    float size = 1;  // width and height in world units (pixels per unit apply in the interface)
    Color rimColor{0.08f, 0.07f, 0.12f, 1};
    // The one colour that stands for the character (its shots take it).
    Color keyColor = colors::White;
    // Where each part turns, in unit look coordinates.
    std::array<glm::vec2, kLookPartCount> pivots{};
    std::vector<LookLayer> layers;  // back to front
};

}  // namespace engine
