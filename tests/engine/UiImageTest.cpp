/*
 * Checks the meshes that images build and how they end up in the draw list. Most tests change a
 * property and read mesh() directly, without running a frame; the drawing and effect tests use
 * Step and look at the backend's last frame. Shapes are judged by their area and by points inside
 * and outside them, so these checks do not depend on how a shape is cut into triangles. Mesh
 * positions are local: the fixture's image runs from -50 to 50 on both axes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Shadow.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::UiScene;

namespace {

// Half the absolute cross product of two sides, so the winding of the corners makes no difference.
float TriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// The area the opaque part of a mesh covers (feather bands fade out and are left out).
float OpaqueArea(const UiMesh& mesh) {
    float area = 0;
    // Adding 2 to the index, rather than subtracting it from the size, keeps an empty mesh from
    // wrapping the unsigned size around.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const UiVertex& a = mesh.vertices[mesh.indices[i]];
        const UiVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const UiVertex& c = mesh.vertices[mesh.indices[i + 2]];
        // One fully transparent corner leaves the whole triangle out, while half transparent
        // triangles count in full. Overlapping triangles would be counted twice.
        if (a.color.a == 0 || b.color.a == 0 || c.color.a == 0) continue;
        area += TriangleArea(a.position, b.position, c.position);
    }
    return area;
}

// A point lies in a triangle when the three triangles it forms with the sides add up to the whole.
// For (0, 0), (100, 0), (0, 100) the whole is 5000: the point (20, 20) gives 3000 + 1000 + 1000,
// but (60, 60) gives 1000 + 3000 + 3000. Points on an edge count as covered, triangles without
// area are skipped, and transparency is ignored.
bool Covers(const UiMesh& mesh, glm::vec2 p) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        glm::vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                  c = mesh.vertices[mesh.indices[i + 2]].position;
        float whole = TriangleArea(a, b, c);
        if (whole > 0 && std::abs(TriangleArea(p, b, c) + TriangleArea(a, p, c) + TriangleArea(a, b, p) - whole) < 1e-3)
            return true;
    }
    return false;
}

struct UiImage : testing::Test {
    UiScene ui;
    Image* image = nullptr;
    void SetUp() override { image = &ui.Box("Image", ui.root(), {200, 200}, {100, 100}); }
};

}  // namespace

TEST_F(UiImage, APlainImageIsOneQuadInItsColour) {
    image->SetColor({1, 0, 0, 0.5f});
    const UiMesh& mesh = image->mesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Lower left, upper left, upper right, lower right. Other tests rely on this order when they
    // pick a vertex by its index.
    const glm::vec2 corners[] = {{-50, -50}, {-50, 50}, {50, 50}, {50, -50}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.vertices[i].position, corners[i]);
        // An alpha of 0.5 is 127.5 of 255 and is rounded up to 128.
        EXPECT_EQ(mesh.vertices[i].color, (Color32{255, 0, 0, 128}));
    }
    EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

TEST_F(UiImage, FillAmountStaysWithinZeroAndOne) {
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1);
    image->SetFillAmount(-0.2f);
    EXPECT_EQ(image->fillAmount(), 0);
    // The amount was limited while the image was still of another type, and it carries over when
    // the type changes.
    image->SetType(ImageType::Filled);
    EXPECT_TRUE(image->mesh().vertices.empty()) << "nothing of an empty fill is drawn";
}

// The meaning of origin depends on the method: 0 and 1 are left and right for Horizontal, bottom
// and top for Vertical, while Radial360 counts 0 as bottom, 1 as right and 2 as top.
struct FillCase {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    glm::vec2 inside, outside;  // local points the fill covers and does not
};

TEST_F(UiImage, FilledImagesShowTheirFractionFromTheirOrigin) {
    const FillCase cases[] = {
        {FillMethod::Horizontal, 0, true, 0.25f, {-40, 0}, {-20, 0}},
        {FillMethod::Horizontal, 1, true, 0.25f, {40, 0}, {20, 0}},
        {FillMethod::Vertical, 0, true, 0.5f, {0, -10}, {0, 10}},
        {FillMethod::Vertical, 1, true, 0.5f, {0, 10}, {0, -10}},
        {FillMethod::Radial360, 0, true, 0.25f, {-20, -30}, {20, -30}},  // from the bottom towards the left
        {FillMethod::Radial360, 0, false, 0.25f, {20, -30}, {-20, -30}},
        {FillMethod::Radial360, 2, true, 0.125f, {10, 40}, {-10, 40}},   // from the top towards the right
        {FillMethod::Radial360, 1, true, 0.75f, {-10, 40}, {40, 10}},    // from the right: all but the upper right
    };
    image->SetType(ImageType::Filled);
    // One image serves for the whole table, so each case sets all four properties and nothing
    // carries over. In the first case a quarter from the left covers x from -50 to -25: an area of
    // 2500, with -40 inside and -20 outside.
    for (const FillCase& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        const UiMesh& mesh = image->mesh();
        std::string what = std::to_string(static_cast<int>(c.method)) + " from " + std::to_string(c.origin);
        EXPECT_NEAR(OpaqueArea(mesh), c.amount * 100 * 100, 1e-1) << what;
        EXPECT_TRUE(Covers(mesh, c.inside)) << what;
        EXPECT_FALSE(Covers(mesh, c.outside)) << what;
    }
}

TEST_F(UiImage, SlicedBordersGrowAsTheMultiplierFallsAndAcceptZero) {
    image->SetType(ImageType::Sliced);
    image->SetBorder({10, 10, 10, 10});
    // With the centre left out, the area measures the border alone.
    image->SetFillCenter(false);
    struct {
        // The border is divided by the multiplier: 10 / 0.5 gives 20 on each side and leaves 60 by
        // 60 open, and 10 / 0.2 gives 50, which closes the middle. Below that the area must stay
        // at 10000, so the sides may not grow past each other.
        float multiplier, area;
    } const steps[] = {
        {1, 100 * 100 - 80 * 80},
        {0.5f, 100 * 100 - 60 * 60},
        {0.2f, 100 * 100},  // the sides just meet
        {0, 100 * 100},
    };
    for (const auto& step : steps) {
        image->SetPixelsPerUnitMultiplier(step.multiplier);
        EXPECT_NEAR(OpaqueArea(image->mesh()), step.area, 1e-2) << step.multiplier;
    }
    // A multiplier of zero is raised to the minimum, which keeps the border's division valid.
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), Image::kMinPixelsPerUnitMultiplier);
    image->SetPixelsPerUnitMultiplier(1);
    EXPECT_FALSE(Covers(image->mesh(), {0, 0})) << "the middle is open";
    image->SetFillCenter(true);
    EXPECT_TRUE(Covers(image->mesh(), {0, 0}));
}

TEST_F(UiImage, RoundedCornersCutTheCornersAndFadeTheirEdge) {
    image->SetCornerRadius(20);
    const UiMesh& mesh = image->mesh();
    // Each corner loses a 20 by 20 square less a quarter circle, for all four (4 - pi) * 400, or
    // about 343. That leaves about 9657.
    float expected = 100 * 100 - (4 - std::numbers::pi_v<float>) * 20 * 20;
    EXPECT_NEAR(OpaqueArea(mesh), expected, 20) << "the arcs are polygons";
    // The arc's centre is (-30, -30), and this point is about 26.9 away from it. With a radius of
    // 20 it lies beyond the transparent band too, which Covers would count.
    EXPECT_FALSE(Covers(mesh, {-49, -49}));
    EXPECT_TRUE(Covers(mesh, {-49, 0}));
    bool fades = false;
    for (const UiVertex& v : mesh.vertices) fades = fades || v.color.a == 0;
    EXPECT_TRUE(fades) << "a transparent band outside the edge smooths it";
}

TEST_F(UiImage, DrawsThroughItsPlacementWithTintAndGroupAlpha) {
    image->SetColor({0, 1, 0, 1});
    image->SetSprite("Icons/Character1");
    image->SetTint({0.5f, 0.5f, 0.5f, 1});
    image->transform().SetLocalScale({2, 1, 1});
    ui.root().AddComponent<CanvasGroup>()->alpha = 0.5f;
    ui.Step();
    const auto& items = ui.backend.LastFrame().Items();
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& item = items[0];
    EXPECT_EQ(item.kind, PrimitiveKind::Polygon);
    EXPECT_EQ(ui.backend.LastFrame().TextOf(item), "Icons/Character1");
    EXPECT_EQ(item.layer, Canvas::kBaseLayer);
    // The centre is (200, 200). Doubling the width gives x from 100 to 300, and the height stays
    // at 150 to 250.
    EXPECT_EQ(ui.backend.LastFrame().Vertices(item)[0].position, glm::vec2(100, 150));
    EXPECT_EQ(ui.backend.LastFrame().Vertices(item)[2].position, glm::vec2(300, 250));
    EXPECT_EQ(ui.backend.LastFrame().Vertices(item)[2].uv, glm::vec2(1, 1));
    // The green of 1 is halved by the tint, and the alpha of 1 by the group on the root.
    EXPECT_EQ(ui.backend.LastFrame().Vertices(item)[0].color, (Color{0, 0.5f, 0, 0.5f}));
    EXPECT_FALSE(item.clipped);
}

namespace {

// Colours the vertices by height and counts its calls.
class HeightTint : public MeshEffect {
public:
    int calls = 0;
    size_t seen = 0;
    void ModifyMesh(UiMesh& mesh) override {
        ++calls;
        // Taken before any change, so it tells how many vertices the image itself hands over.
        seen = mesh.vertices.size();
        for (UiVertex& v : mesh.vertices)
            v.color = v.position.y > 0 ? Color32{0, 0, 255, 255} : Color32{255, 0, 0, 255};
    }
};

}  // namespace

TEST_F(UiImage, MeshEffectsGetTheVerticesEachTimeTheyAreRebuilt) {
    auto* effect = image->gameObject().AddComponent<HeightTint>();
    ui.Step(3);
    EXPECT_EQ(effect->calls, 1) << "built once, then kept";
    EXPECT_EQ(effect->seen, 4u);
    const DrawItem& item = ui.backend.LastFrame().Items().at(0);
    EXPECT_EQ(ui.backend.LastFrame().Vertices(item)[0].color, (Color{1, 0, 0, 1})) << "lower left";
    EXPECT_EQ(ui.backend.LastFrame().Vertices(item)[1].color, (Color{0, 0, 1, 1})) << "upper left";

    // The image cannot know that an effect wants other colours, so the effect has to ask for the
    // rebuild.
    effect->SetVerticesDirty();
    ui.Step();
    EXPECT_EQ(effect->calls, 2);
    image->rectTransform().SetSizeDelta({50, 50});
    ui.Step();
    EXPECT_EQ(effect->calls, 3) << "a new size rebuilds";
    image->SetColor({1, 1, 1, 0.5f});
    ui.Step();
    EXPECT_EQ(effect->calls, 4);

    effect->SetEnabled(false);
    ui.Step();
    EXPECT_EQ(effect->calls, 4) << "a disabled effect is not asked";
    // The expected colour takes the same way through bytes: 0.5 is stored as 128 and comes back as
    // about 0.502, so a plain 0.5 would not match.
    EXPECT_EQ(ui.backend.LastFrame().Vertices(ui.backend.LastFrame().Items().at(0))[1].color, Color32::From({1, 1, 1, 0.5f}).ToColor())
        << "and is gone at once";
    effect->SetEnabled(true);
    ui.Step();
    EXPECT_EQ(effect->calls, 5);
}

TEST_F(UiImage, AShadowDrawsAnOffsetCopyBeneath) {
    auto* shadow = image->gameObject().AddComponentWith<Shadow>([](Shadow& s) {
        s.effectColor = {0, 0, 0, 0.5f};
        s.effectDistance = {0, -10};
    });
    const UiMesh& hard = image->mesh();
    ASSERT_EQ(hard.vertices.size(), 8u);
    // The copy comes first in the mesh and is moved by the distance: (-50, -50) plus (0, -10). The
    // image's own four vertices follow from index 4.
    EXPECT_EQ(hard.vertices[0].position, glm::vec2(-50, -60));
    EXPECT_EQ(hard.vertices[0].color, (Color32{0, 0, 0, 128}));
    EXPECT_EQ(hard.vertices[4].position, glm::vec2(-50, -50)) << "the image itself comes last, on top";
    EXPECT_EQ(hard.indices.size(), 12u);

    shadow->softness = 6;
    // softness is a plain field, so writing it does not rebuild anything by itself.
    shadow->SetVerticesDirty();
    const UiMesh& soft = image->mesh();
    EXPECT_GT(soft.vertices.size(), 8u);
    // The blur adds vertices to the shadow, but the image still comes last, ending with its lower
    // right corner.
    EXPECT_EQ(soft.vertices.back().position, glm::vec2(50, -50));
}
