/*
 * Fills draw lists and reads them back to check that items own their share of the list's pools,
 * that clearing and copying leave no ties to older contents, and that sorting is stable. Text,
 * vertices, indices, effects and sparkles are not read from a DrawItem directly but asked of the
 * list that holds it, so an item goes with its own list or that list's copy. The mesh test adds
 * one step: PlaceMesh works out the vertices from the shared mesh and the bones and palette stored
 * with the drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DrawList.h"

using namespace engine;

namespace {
const std::vector<DrawVertex> kTriangle{{{0, 0}, colors::White}, {{1, 0}, colors::White}, {{1, 1}, colors::White}};
const std::vector<int> kOneTriangle{0, 1, 2};

// A frame that fills every pool: long text, vertices, indices, effects, sparkles, a clip.
void FillBusyFrame(DrawList& list) {
    // Adding returns a reference to the new item, and fields such as width and order are set
    // through it afterwards; the values 50 and 7 must not turn up in items added after a Clear.
    list.Text("a text far too long to fit in a string's own small buffer", {1, 2}, 20, colors::White).width = 50;
    list.Polygon(kTriangle, kOneTriangle, "atlas", 3, 0.5f).order = 7;
    list.Image("portrait", {0, 0}, {4, 4}, colors::White, 2);
    list.Text("9", {0, 0}, 10, colors::White, TextAlign::Center, TextEffects{.outlineWidth = 2});
    list.Sparkles({5, 5}, 3, SparkleBurst{.reach = 3, .size = 1, .count = 4}, colors::White);
    // Clipping is applied to items already added, from index 0 on, so it has to come last to take
    // in the whole frame.
    list.ClipFrom(0, {0, 0}, {10, 10});
}

// The texts are copied into strings, so the result does not depend on the list's storage.
std::vector<std::string> TextsInOrder(const DrawList& list) {
    std::vector<std::string> texts;
    for (const DrawItem* item : list.Sorted()) texts.emplace_back(list.TextOf(*item));
    return texts;
}
}  // namespace

TEST(DrawList, ItemsAfterAClearCarryNothingOfTheLastFrame) {
    DrawList list;
    FillBusyFrame(list);
    list.Clear();
    EXPECT_TRUE(list.Items().empty());

    list.FilledRect({5, 5}, {6, 6}, colors::Black, 1, 0.25f);
    // A polygon with no vertices shows whether an empty share really is empty or still reaches
    // into the vertices of the busy frame.
    list.NewPolygon(0);
    list.Text("b", {9, 9}, 12, colors::Black, TextAlign::Right);
    list.Polygon(kTriangle);
    ASSERT_EQ(list.Items().size(), 4u);

    // Kinds other than text are compared with a newly made item, so the test does not fix what
    // their default width is.
    const DrawItem defaults;
    for (const DrawItem& item : list.Items()) {
        EXPECT_EQ(item.order, 0);
        EXPECT_FALSE(item.clipped);
        EXPECT_TRUE(list.Indices(item).empty());
        EXPECT_EQ(list.EffectsOf(item), nullptr);
        EXPECT_EQ(item.width, item.kind == PrimitiveKind::Text ? 0 : defaults.width);
    }
    const auto& items = list.Items();
    EXPECT_EQ(items[0].kind, PrimitiveKind::FilledRect);
    EXPECT_EQ(items[0].layer, 1);
    EXPECT_EQ(items[0].z, 0.25f);
    EXPECT_TRUE(list.TextOf(items[0]).empty());
    EXPECT_TRUE(list.Vertices(items[0]).empty());
    EXPECT_EQ(items[1].kind, PrimitiveKind::Polygon);
    EXPECT_TRUE(list.Vertices(items[1]).empty());
    EXPECT_EQ(list.TextOf(items[2]), "b");
    EXPECT_EQ(items[2].align, TextAlign::Right);
    EXPECT_EQ(items[2].fontSize, 12);
    ASSERT_EQ(list.Vertices(items[3]).size(), 3u);
    EXPECT_EQ(list.Vertices(items[3])[2].position, glm::vec2(1, 1));
    EXPECT_TRUE(list.TextOf(items[3]).empty());
}

// Each item's share of the pools stays its own while later items are added.
TEST(DrawList, EveryItemKeepsItsOwnVerticesIndicesAndText) {
    DrawList list;
    // The frames hold 40, 3 and 40 pairs, so the cleared pools are reused both for fewer items and
    // for more.
    for (int frame = 0; frame < 3; ++frame) {
        list.Clear();
        int count = frame % 2 == 0 ? 40 : 3;
        for (int i = 0; i < count; ++i) {
            DrawItem& polygon = list.NewPolygon(static_cast<size_t>(i + 1), kOneTriangle, std::to_string(i), frame);
            // The vertices are written at once but checked only after the whole frame is built, so
            // a later item that overwrote them, or pools that lost their contents while growing,
            // would show.
            for (DrawVertex& v : list.Vertices(polygon)) v.position = {static_cast<float>(i), static_cast<float>(frame)};
            list.Text(std::to_string(frame) + "/" + std::to_string(i), {0, 0}, 10, colors::White);
        }
        ASSERT_EQ(list.Items().size(), static_cast<size_t>(2 * count)) << "frame " << frame;
        for (int i = 0; i < count; ++i) {
            // A polygon and a text are added in turn, which puts polygon i at index 2i and its
            // text at 2i + 1.
            const DrawItem& polygon = list.Items()[2 * i];
            ASSERT_EQ(list.Vertices(polygon).size(), static_cast<size_t>(i + 1));
            for (const DrawVertex& v : list.Vertices(polygon))
                EXPECT_EQ(v.position, glm::vec2(i, frame));
            EXPECT_EQ(std::vector<int>(list.Indices(polygon).begin(), list.Indices(polygon).end()), kOneTriangle);
            EXPECT_EQ(list.TextOf(polygon), std::to_string(i));
            EXPECT_EQ(list.TextOf(list.Items()[2 * i + 1]), std::to_string(frame) + "/" + std::to_string(i));
        }
    }
}

TEST(DrawList, ACopyHoldsTheSameItemsAndStaysApart) {
    DrawList list;
    FillBusyFrame(list);
    DrawList copy(list);
    DrawList assigned;
    // The target of the assignment already holds an item; the count of 5 below shows that it was
    // replaced and not added to.
    assigned.Text("something older", {0, 0}, 10, colors::Black);
    assigned = list;
    // Clearing and refilling the source would change the copies too if they shared its pools.
    list.Clear();
    list.Text("after", {0, 0}, 10, colors::Black);
    for (const DrawList* each : {&copy, &assigned}) {
        ASSERT_EQ(each->Items().size(), 5u);
        const auto& items = each->Items();
        EXPECT_EQ(each->TextOf(items[0]), "a text far too long to fit in a string's own small buffer");
        EXPECT_EQ(each->Indices(items[1]).size(), 3u);
        EXPECT_EQ(each->TextOf(items[1]), "atlas");
        EXPECT_EQ(items[1].order, 7);
        EXPECT_EQ(each->TextOf(items[2]), "portrait");
        ASSERT_NE(each->EffectsOf(items[3]), nullptr);
        EXPECT_EQ(each->EffectsOf(items[3])->outlineWidth, 2);
        ASSERT_NE(each->SparklesOf(items[4]), nullptr);
        EXPECT_EQ(each->SparklesOf(items[4])->count, 4);
        EXPECT_TRUE(items[2].clipped);
    }
}

// Layer, then order, then far before near, then the order of adding: negative values, depths
// either side of zero and a negative zero included.
TEST(DrawList, SortsByLayerOrderAndDepthKeepingTheOrderOfEqualItems) {
    struct Entry {
        const char* name;
        int layer, order;
        float z;
    };
    // With layer 0 and order 0, the depths sort as 1e30, 3.5, the three zeros, then -2. Since
    // -0.0f equals 0, tie-b must stay between tie-a and tie-c; a sort on the raw bits of the float
    // would move it. Layer outranks order: "under" has order 100 but comes first for its layer -1,
    // and "top" has order -5 but comes last for its layer 2.
    const Entry entries[] = {
        {"near", 0, 0, -2}, {"tie-a", 0, 0, 0},  {"far", 0, 0, 3.5f},  {"tie-b", 0, 0, -0.0f},
        {"top", 2, -5, 9}, {"under", -1, 100, -9}, {"front", 0, 4, 50}, {"back", 0, -4, -50},
        {"tie-c", 0, 0, 0}, {"farther", 0, 0, 1e30f},
    };
    DrawList list;
    for (const Entry& e : entries) list.Text(e.name, {0, 0}, 10, colors::White, TextAlign::Left, e.layer, e.z).order = e.order;
    EXPECT_EQ(TextsInOrder(list), (std::vector<std::string>{"under", "back", "farther", "far", "tie-a", "tie-b",
                                                            "tie-c", "near", "front", "top"}));
}

namespace {
// Two runs of one triangle each: the first on bone 1 in colour 0, the second on bone 0 in colour 1.
DrawMeshPtr TwoRunMesh() {
    auto mesh = std::make_shared<DrawMesh>();
    const std::vector<glm::vec2> points{{0, 0}, {1, 0}, {0, 1}};
    mesh->AddRun(points, kOneTriangle, 1, 0);
    // The winding is reversed so that the second run's indices can be told from the first's once
    // both are joined.
    mesh->AddRun(points, std::vector<int>{2, 1, 0}, 0, 1);
    return mesh;
}
}  // namespace

TEST(DrawList, AMeshIsPlacedByTheBonesAndColouredByThePaletteOfItsDrawing) {
    DrawMeshPtr mesh = TwoRunMesh();
    const Affine2D moved{glm::mat2(1), {10, 20}}, doubled{glm::mat2(2), {0, 0}};
    const Color red{1, 0, 0, 1}, clear{0, 0, 0, 0};
    DrawList list;
    list.Text("before", {0, 0}, 10, colors::White);
    std::vector<Affine2D> bones{doubled, moved};
    std::vector<Color> palette{red, clear};
    DrawItem& drawn = list.Mesh(mesh, bones, palette, 3, 0.5f);
    drawn.order = 2;
    // Changing the caller's vector after the call must not move what was drawn.
    bones[1] = doubled;  // the list keeps its own placements
    list.Mesh(mesh, std::vector<Affine2D>{moved, moved}, std::vector<Color>{clear, red});
    // The first run asks for bone 1 and only bone 0 is given. The whole mesh is dropped, including
    // the second run, whose bone is there.
    list.Mesh(mesh, std::vector<Affine2D>{moved}, palette);  // no bone 1: nothing of it is drawn
    DrawList copy = list;
    list.Clear();
    mesh.reset();  // the copy keeps the mesh alive

    ASSERT_EQ(copy.Items().size(), 4u);
    const DrawItem& first = copy.Items()[1];
    EXPECT_EQ(first.kind, PrimitiveKind::Mesh);
    EXPECT_EQ(first.layer, 3);
    EXPECT_EQ(first.order, 2);
    // The buffer starts with a stray vertex; PlaceMesh replaces the contents, so 6 vertices come
    // out and not 7.
    std::vector<DrawVertex> vertices{{{9, 9}, red}};
    copy.PlaceMesh(first, vertices);
    ASSERT_EQ(vertices.size(), 6u);
    // Vertex 1 is the first run's (1, 0) on bone 1, moved by (10, 20) to (11, 20). Vertex 5 is the
    // second run's (0, 1) on bone 0, doubled to (0, 2).
    EXPECT_EQ(vertices[1].position, glm::vec2(11, 20));
    EXPECT_EQ(vertices[1].color, red);
    EXPECT_EQ(vertices[5].position, glm::vec2(0, 2));
    EXPECT_EQ(vertices[5].color, clear);
    // The second run's indices 2, 1, 0 are shifted by the 3 vertices of the first run and become
    // 5, 4, 3.
    EXPECT_EQ(std::vector<int>(copy.Indices(first).begin(), copy.Indices(first).end()),
              (std::vector<int>{0, 1, 2, 5, 4, 3}));

    // The same mesh with other bones and colours: (0, 1) moved by (10, 20) gives (10, 21), and
    // colour 1 is now red.
    copy.PlaceMesh(copy.Items()[2], vertices);
    EXPECT_EQ(vertices[5].position, glm::vec2(10, 21));
    EXPECT_EQ(vertices[5].color, red);
    copy.PlaceMesh(copy.Items()[3], vertices);
    EXPECT_TRUE(vertices.empty());
    EXPECT_TRUE(copy.Indices(copy.Items()[3]).empty());
    copy.PlaceMesh(copy.Items()[0], vertices);
    EXPECT_TRUE(vertices.empty()) << "a text has no mesh";
}
