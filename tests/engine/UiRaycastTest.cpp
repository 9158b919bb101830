/*
 * Checks which objects lie under a point of the interface, and in what order. Most tests stack
 * boxes at one shared point and compare the names found there, topmost first, then change one
 * property and ask again. The helper that collects the names also runs the search for the topmost
 * hit alone, so every list compared here tests both searches. The last test asks the event system
 * the simpler question of whether a point or a pointer is over anything.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::UiScene;

namespace {

// The shared point. Boxes centred on it overlap, so only order and filters decide the result.
constexpr glm::vec2 kPoint{200, 300};

// The names of the objects hit at a point, topmost first. The search for the topmost alone must
// find the first of them.
std::vector<std::string> HitNames(glm::vec2 point) {
    std::vector<std::string> names;
    // Each hit holds a pointer to its object, so the names are copied out while the scene is
    // unchanged.
    std::vector<RaycastResult> hits = RaycastUI(point);
    for (const RaycastResult& hit : hits) names.push_back(hit.gameObject->name());
    std::optional<RaycastResult> topmost = RaycastTopmostUI(point);
    EXPECT_EQ(topmost.has_value(), !hits.empty()) << "at " << point.x << "," << point.y;
    // Both must exist before they are compared: front() on an empty vector is undefined, and the
    // check above only records a mismatch and carries on.
    if (topmost && !hits.empty()) {
        EXPECT_EQ(topmost->gameObject, hits.front().gameObject);
        EXPECT_EQ(topmost->graphic, hits.front().graphic);
        EXPECT_EQ(topmost->canvas, hits.front().canvas);
    }
    return names;
}

using Names = std::vector<std::string>;

}  // namespace

// Boxes are drawn parent first, then its children, then the next sibling, and hits come in the
// reverse of that. Moving Back to the end takes its child along, so both rise above Front
// together.
TEST(UiRaycast, LaterSiblingsAndChildrenLieAbove) {
    UiScene ui;
    Image& back = ui.Box("Back", ui.root(), kPoint, {100, 100});
    ui.Box("BackChild", back.gameObject(), kPoint, {50, 50});
    ui.Box("Front", ui.root(), kPoint, {100, 100});
    ui.Box("Elsewhere", ui.root(), {400, 800}, {100, 100});
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(HitNames(kPoint), (Names{"Front", "BackChild", "Back"}));
    back.transform().SetAsLastSibling();
    EXPECT_EQ(HitNames(kPoint), (Names{"BackChild", "Back", "Front"}));
    EXPECT_EQ(HitNames({10, 10}), Names{});
}

// The loose image has a rectangle over the point but no canvas among its ancestors. The button
// added afterwards shows that the same point does give hits, so the empty list wasn't a failure of
// the search.
TEST(UiRaycast, AGraphicOutsideEveryCanvasIsNeverHit) {
    UiScene ui;
    GameObject* loose = ui.scene().CreateGameObject("Loose");
    loose->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    loose->transform().SetPosition({kPoint, 0});
    loose->AddComponent<Image>();
    EXPECT_EQ(HitNames(kPoint), Names{});
    ui.Box("Button", ui.root(), kPoint, {100, 100});
    EXPECT_EQ(HitNames(kPoint), Names{"Button"});
}

// The canvas of order 10 is made first and still comes out on top, so order outranks creation. The
// two of order 0 tie, and the one made later lies above.
TEST(UiRaycast, CanvasesByOrderThenByCreation) {
    UiScene ui;
    auto makeCanvas = [&](const char* name, int order) -> GameObject& {
        auto* canvas = ui.scene().CreateGameObject(name)->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        return canvas->gameObject();
    };
    GameObject& popups = makeCanvas("Popups", 10);
    GameObject& screens = makeCanvas("Screens", 0);
    GameObject& laterScreens = makeCanvas("LaterScreens", 0);
    ui.Box("Popup", popups, kPoint, {100, 100});
    ui.Box("Screen", screens, kPoint, {100, 100});
    ui.Box("LaterScreen", laterScreens, kPoint, {100, 100});
    EXPECT_EQ(HitNames(kPoint), (Names{"Popup", "LaterScreen", "Screen"}));
}

// A canvas inside another changes nothing until it overrides sorting. Then its whole subtree
// leaves the sibling order and is sorted by its own number, which lifts the button over the
// overlay that follows it.
TEST(UiRaycast, NestedCanvasWithItsOwnSortingLiftsItsSubtree) {
    UiScene ui;
    Image& button = ui.Box("Button", ui.root(), kPoint, {100, 100});
    ui.Box("Overlay", ui.root(), kPoint, {540, 960});
    EXPECT_EQ(HitNames(kPoint), (Names{"Overlay", "Button"}));
    auto* lift = button.gameObject().AddComponent<Canvas>();
    EXPECT_EQ(HitNames(kPoint), (Names{"Overlay", "Button"})) << "a nested canvas is part of its parent";
    lift->overrideSorting = true;
    lift->sortingOrder = 1;
    EXPECT_EQ(HitNames(kPoint), (Names{"Button", "Overlay"}));
    EXPECT_EQ(lift->DrawLayer(), Canvas::kBaseLayer + 1);
}

// Five boxes are stacked at the point, and three of them are ruled out, each in a different way: a
// disabled component, an inactive object and a graphic that isn't a target. Being fully
// transparent does not rule a box out.
TEST(UiRaycast, SkipsWhatCannotBeHit) {
    UiScene ui;
    ui.Box("Bottom", ui.root(), kPoint, {100, 100});
    Image& disabled = ui.Box("Disabled", ui.root(), kPoint, {100, 100});
    disabled.SetEnabled(false);
    Image& inactive = ui.Box("Inactive", ui.root(), kPoint, {100, 100});
    inactive.gameObject().SetActive(false);
    Image& decoration = ui.Box("Decoration", ui.root(), kPoint, {100, 100});
    decoration.raycastTarget = false;
    Image& faded = ui.Box("Faded", ui.root(), kPoint, {100, 100});
    faded.SetColor(colors::Clear);
    EXPECT_EQ(HitNames(kPoint), (Names{"Faded", "Bottom"})) << "an invisible target still takes pointers";
}

// Overlay and Request are plain rectangles without a graphic, so they never show up in the lists
// themselves; only the boxes inside them do.
TEST(UiRaycast, CanvasGroupsLetPointersThroughUnlessAnInnerOneIgnoresThem) {
    UiScene ui;
    ui.Box("Board", ui.root(), kPoint, {540, 960});
    GameObject& overlay = ui.Place("Overlay", ui.root(), kPoint, {540, 960});
    auto* group = overlay.AddComponent<CanvasGroup>();
    ui.Box("Shade", overlay, kPoint, {540, 960});
    GameObject& request = ui.Place("Request", overlay, kPoint, {200, 200});
    ui.Box("RequestPanel", request, kPoint, {200, 200});
    EXPECT_EQ(HitNames(kPoint), (Names{"RequestPanel", "Shade", "Board"}));

    // One switch on the outer group takes out both the shade and the panel, leaving the board
    // behind them.
    group->blocksRaycasts = false;
    EXPECT_EQ(HitNames(kPoint), (Names{"Board"}));
    auto* own = request.AddComponent<CanvasGroup>();
    // The inner group still blocks by default, and now the outer one no longer counts for it. The
    // panel returns, while the shade stays let through.
    own->ignoreParentGroups = true;
    EXPECT_EQ(HitNames(kPoint), (Names{"RequestPanel", "Board"}));
    group->SetEnabled(false);
    EXPECT_EQ(HitNames(kPoint), (Names{"RequestPanel", "Shade", "Board"})) << "a disabled group does nothing";
}

// The viewport ends at y = 250 and the row spans y 230 to 290. At 240 both are hit; at 280 the
// row's own rectangle covers the point, but the mask of its parent rules it out.
TEST(UiRaycast, MasksClipWhatLiesBelowThem) {
    UiScene ui;
    Image& viewport = ui.Box("Viewport", ui.root(), {200, 200}, {100, 100});
    viewport.gameObject().AddComponent<RectMask>();
    ui.Box("Row", viewport.gameObject(), {200, 260}, {100, 60});  // its upper half sticks out
    EXPECT_EQ(HitNames({200, 240}), (Names{"Row", "Viewport"}));
    EXPECT_EQ(HitNames({200, 280}), Names{});
}

// The holder has no canvas, so the one under it is a root canvas even though it has a parent
// transform.
TEST(UiRaycast, ARootCanvasUnderAMovedHolderIsFittedBackToTheScreen) {
    UiScene ui;
    GameObject* holder = ui.scene().CreateGameObject("Holder");
    GameObject* root = ui.scene().CreateGameObject("Interface", holder);
    root->AddComponent<Canvas>()->sortingOrder = 5;
    ui.Box("Button", *root, kPoint, {50, 50});
    ui.Step();
    ASSERT_EQ(HitNames(kPoint), (Names{"Button"}));
    // No frame is run after this move, so the search itself has to see the canvas fitted back.
    holder->transform().SetPosition({120, -40, 0});
    EXPECT_EQ(HitNames(kPoint), (Names{"Button"})) << "the canvas covers the screen wherever its holder is";
    // This is where the button would be had it moved with the holder: (320, 260), outside its 50 x
    // 50 box.
    EXPECT_EQ(HitNames(kPoint + glm::vec2(120, -40)), Names{});
}

// The question can be asked about a point, about a pointer by its number, or with no argument.
// Pointer 0 is the mouse and the others are fingers.
TEST(UiRaycast, IsPointerOverUIForPointsAndPointers) {
    UiScene ui;
    ui.Box("Button", ui.root(), kPoint, {100, 100});
    EXPECT_TRUE(EventSystem::IsPointerOverUI(kPoint));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(glm::vec2(400, 800)));

    ui.Down(kPoint, 2);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(2)) << "a finger held on the button";
    EXPECT_FALSE(EventSystem::IsPointerOverUI(3)) << "no such finger";
    // A held finger is judged by where it is now, not by where it went down.
    ui.Move({400, 800}, 2);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(2));
    // With the finger lifted, the mouse is the one pointer left for the calls without an argument
    // below.
    ui.Up({400, 800}, 2);

    ui.Move(kPoint, 0);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0)) << "the mouse hovers without a button held";
    ui.Down({10, 10}, 0);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    ui.Up(kPoint, 0);
    EXPECT_TRUE(EventSystem::IsPointerOverUI()) << "released over it this frame";
}
