/*
 * Checks what the interface leaves in a frame's draw list, and in which order. Each test builds a
 * UiScene, runs it with Step and reads the backend's last frame, so a change to the scene shows
 * only after the next Step. Numbered and DrawnOrder work as a pair: one writes a number into an
 * image's red channel, the other reads the numbers back in sorted order. A single vector thus
 * reveals a wrong order, a missing image or one drawn twice.
 */
#include <gtest/gtest.h>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "support/DrawExtent.h"
#include "support/FakeSkeleton.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::UiScene;
using testing_support::VerticesOf;

namespace {

// A world renderer that draws one rectangle on layer 0.
class WorldRect : public Renderer {
public:
    void Draw(DrawContext& context) override { context.list.FilledRect({0, 0}, {540, 960}, colors::Black); }
};

// The numbers of the images drawn, in drawing order (each image's red channel holds its number).
std::vector<int> DrawnOrder(const DrawList& list) {
    std::vector<int> order;
    // Only polygons are read, so the world's filled rectangle never counts as an image. The added
    // half rounds to the nearest number: a red of 0.298 gives 3.48 and still reads as 3.
    for (const DrawItem* item : list.Sorted())
        if (item->kind == PrimitiveKind::Polygon)
            order.push_back(static_cast<int>(list.Vertices(*item)[0].color.r * 10 + 0.5f));
    return order;
}

// The number has to stay within 0 to 10, because a tenth of it becomes the red channel.
Image& Numbered(UiScene& ui, GameObject& parent, int number) {
    Image& image = ui.Box("Image" + std::to_string(number), parent, {100, 100}, {50, 50});
    image.SetColor({number / 10.0f, 0, 0, 1});
    return image;
}

}  // namespace

TEST(UiDrawing, CanvasesDrawAboveTheWorldInHierarchyOrder) {
    UiScene ui;
    ui.scene().CreateGameObject("Board")->AddComponent<WorldRect>();
    Image& first = Numbered(ui, ui.root(), 1);
    Numbered(ui, first.gameObject(), 2);
    Numbered(ui, ui.root(), 3);
    auto* popups = ui.scene().CreateGameObject("Popups")->AddComponent<Canvas>();
    popups->sortingOrder = 5;
    Numbered(ui, popups->gameObject(), 4);
    // Created last but sorted first: the order of -1 puts image 5 before the main canvas, while
    // the popups' order of 5 puts image 4 after it.
    auto* below = ui.scene().CreateGameObject("Below")->AddComponent<Canvas>();
    below->sortingOrder = -1;
    Numbered(ui, below->gameObject(), 5);
    ui.Step();
    const DrawList& list = ui.backend.LastFrame();
    EXPECT_EQ(list.Sorted().front()->kind, PrimitiveKind::FilledRect) << "the world first";
    EXPECT_EQ(DrawnOrder(list), (std::vector<int>{5, 1, 2, 3, 4}));

    // Image 2 is a child of image 1 and moves with it, so 1, 2, 3 becomes 3, 1, 2 while the other
    // canvases keep their places.
    first.transform().SetAsLastSibling();
    ui.Step();
    EXPECT_EQ(DrawnOrder(ui.backend.LastFrame()), (std::vector<int>{5, 3, 1, 2, 4}));
}

TEST(UiDrawing, HiddenDisabledAndTransparentElementsAreNotDrawn) {
    UiScene ui;
    Numbered(ui, ui.root(), 1).gameObject().SetActive(false);
    Numbered(ui, ui.root(), 2).SetEnabled(false);
    Image& third = Numbered(ui, ui.root(), 3);
    // The group's zero alpha also removes image 4, which has no group of its own but lies below
    // image 3.
    third.gameObject().AddComponent<CanvasGroup>()->alpha = 0;
    Numbered(ui, third.gameObject(), 4);
    Numbered(ui, ui.root(), 5);
    ui.Step();
    EXPECT_EQ(DrawnOrder(ui.backend.LastFrame()), (std::vector<int>{5}));
}

TEST(UiDrawing, ALiftedSubtreeIsDrawnOnceAtItsOwnOrder) {
    UiScene ui;
    Image& button = Numbered(ui, ui.root(), 1);
    Numbered(ui, button.gameObject(), 2);
    Numbered(ui, ui.root(), 3);  // an overlay
    // The nested canvas takes images 1 and 2 out of their place in the parent canvas and draws
    // them after image 3. If the parent's walk still visited them, the vector would hold five
    // numbers instead of three.
    auto* lift = button.gameObject().AddComponent<Canvas>();
    lift->overrideSorting = true;
    lift->sortingOrder = 1;
    ui.Step();
    EXPECT_EQ(DrawnOrder(ui.backend.LastFrame()), (std::vector<int>{3, 1, 2}));
    lift->overrideSorting = false;
    ui.Step();
    EXPECT_EQ(DrawnOrder(ui.backend.LastFrame()), (std::vector<int>{1, 2, 3}));
}

TEST(UiDrawing, ScaledCanvasesDrawInScreenPixels) {
    UiScene ui;
    ui.canvas->scaleFactor = 0.5f;
    ui.Step();
    GameObject& object = *ui.scene().CreateGameObject("Corner", &ui.root());
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition({0, 0});
    object.AddComponent<Image>();
    ui.Step();
    const DrawItem& item = ui.backend.LastFrame().Items().at(0);
    // The size of 200 by 100 units halves to 100 by 50 pixels, measured back from the screen's top
    // right corner: 540 - 100 = 440 and 960 - 50 = 910. Vertex 0 is the lower left corner, vertex
    // 2 the upper right.
    EXPECT_EQ(VerticesOf(item)[0].position, glm::vec2(440, 910));
    EXPECT_EQ(VerticesOf(item)[2].position, glm::vec2(540, 960));
}

TEST(UiDrawing, AnInterfaceSkeletonOnACanvasIsDrawnInItsPlaceAmongTheElements) {
    UiScene ui;
    Image& back = Numbered(ui, ui.root(), 1);
    GameObject& picture = ui.Place("Picture", back.gameObject(), {100, 100}, {50, 50});
    auto* skeleton = picture.AddComponentWith<SkeletonGraphic>(
        [](SkeletonGraphic& s) { s.skeletonData = testing_support::FakeSkeleton(); });
    skeleton->sortingLayer = 7;  // not used on a canvas
    Numbered(ui, ui.root(), 2);
    back.gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    back.gameObject().AddComponent<RectMask>();
    ui.Step();
    std::vector<const DrawItem*> drawn = ui.backend.LastFrame().Sorted();
    ASSERT_EQ(drawn.size(), 2u + 1u) << "two images and the skeleton's one mesh, once";
    const DrawItem& look = *drawn[1];
    EXPECT_EQ(look.layer, Canvas::kBaseLayer);
    EXPECT_TRUE(look.clipped) << "clipped by the mask above it";
    EXPECT_LE(VerticesOf(look)[0].color.a, 0.5f) << "faded by the group";
    // An exact comparison works here because 0.2 is 51/255, so the colour survives being stored in
    // a byte.
    EXPECT_EQ(VerticesOf(*drawn[2])[0].color.r, 0.2f) << "the later sibling on top";

    // Without a canvas above it the skeleton uses its own sortingLayer, and 7 sorts before the
    // canvas layer, so it moves from second place to first.
    picture.transform().SetParent(nullptr);  // off the canvas: it draws itself
    ui.Step();
    drawn = ui.backend.LastFrame().Sorted();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0]->layer, 7);
}
