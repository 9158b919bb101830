/*
 * Builds an image with a shape mask on it and probes the resulting mesh at chosen points. Each
 * case gives a shape, an image type and a fill amount, with points that must be covered or clear.
 * The parameterised test sets these on a fresh scene, reads the mesh back and asks the area
 * helpers about every point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Common/UIEffect/UIShapeMask.h"
#include "engine/ui/Image.h"
#include "support/UiScene.h"

using testing_support::UiScene;

namespace {

// The absolute cross product, so the winding of the corners does not matter.
float TwiceArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// Whether an opaque triangle of the mesh (not a fading edge) holds the point.
bool Covers(const engine::UiMesh& mesh, glm::vec2 p) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const engine::UiVertex* v[] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                       &mesh.vertices[mesh.indices[i + 2]]};
        // One fully transparent corner marks the triangle as part of a fading edge.
        if (v[0]->color.a == 0 || v[1]->color.a == 0 || v[2]->color.a == 0) continue;
        glm::vec2 a = v[0]->position, b = v[1]->position, c = v[2]->position;
        float whole = TwiceArea(a, b, c);
        // The three triangles that p forms with the sides add up to the whole only when p is
        // inside or on the edge. For (0,0), (10,0), (0,10) the whole is 100: (2,2) gives 60 + 20 +
        // 20, while (10,10) gives 300. The tolerance absorbs rounding.
        if (whole > 0 && std::abs(TwiceArea(p, b, c) + TwiceArea(a, p, c) + TwiceArea(a, b, p) - whole) < 1e-2f)
            return true;
    }
    return false;
}

struct MaskCase {
    const char* name;
    engine::LookShape shape;
    engine::ImageType type;
    float fill;
    std::vector<glm::vec2> inside, outside;  // in the 100 x 100 rectangle, centred on its middle
};

}  // namespace

class UIShapeMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(UIShapeMaskTest, DrawsTheShapeUpToTheFillLine) {
    const MaskCase& c = GetParam();
    UiScene ui;
    engine::Image& image = ui.Box("Shape", ui.root(), {200, 200}, {100, 100});
    image.gameObject().AddComponentWith<UIShapeMask>([&](UIShapeMask& mask) { mask.shape = c.shape; });
    image.SetType(c.type);
    image.SetFillMethod(engine::FillMethod::Vertical);
    // Vertical fill rises from the bottom: 0.5 of 100 units puts the line at y = 0, so (0,-5) is
    // drawn and (0,5) is not.
    image.SetFillAmount(c.fill);
    const engine::UiMesh& mesh = image.mesh();
    for (glm::vec2 p : c.inside) EXPECT_TRUE(Covers(mesh, p)) << p.x << ", " << p.y;
    for (glm::vec2 p : c.outside) EXPECT_FALSE(Covers(mesh, p)) << p.x << ", " << p.y;
    if (c.inside.empty()) {
        EXPECT_TRUE(mesh.indices.empty());
    }
}

using engine::ImageType;
using engine::LookShape;

INSTANTIATE_TEST_SUITE_P(
    Shapes, UIShapeMaskTest,
    ::testing::Values(
        // A star's points reach the rectangle's edges; its corners and the notch between its feet stay clear.
        MaskCase{"FullStar", LookShape::Star, ImageType::Filled, 1, {{0, 0}, {0, 45}, {-40, 10}},
                 {{45, 45}, {0, -40}}},
        MaskCase{"HalfStar", LookShape::Star, ImageType::Filled, 0.5f, {{0, -5}, {-20, -30}}, {{0, 5}, {0, 45}}},
        MaskCase{"EmptyStar", LookShape::Star, ImageType::Filled, 0, {}, {{0, 0}}},
        MaskCase{"UnfilledImageShowsAll", LookShape::Star, ImageType::Simple, 0.3f, {{0, 45}}, {}},
        MaskCase{"Triangle", LookShape::Triangle, ImageType::Simple, 1, {{-45, -40}, {45, -40}, {0, 45}},
                 {{-45, 40}, {45, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });
