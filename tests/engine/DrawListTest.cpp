#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DrawList.h"

using namespace engine;

namespace {
// A frame that leaves every kind of storage behind: long text, vertices, indices, a clip.
void FillBusyFrame(DrawList& list) {
    list.Text("a text far too long to fit in a string's own small buffer", {1, 2}, 20, colors::White).width = 50;
    DrawItem& mesh = list.EmptyPolygon(3, 0.5f);
    mesh.text = "atlas";
    mesh.vertices = {{{0, 0}, colors::White}, {{1, 0}, colors::White}, {{1, 1}, colors::White}};
    mesh.indices = {0, 1, 2};
    mesh.order = 7;
    list.Image("portrait", {0, 0}, {4, 4}, colors::White, 2);
    list.ClipFrom(0, {0, 0}, {10, 10});
}
}  // namespace

// Items are built in storage kept from the last frame; none of the last frame may show through.
TEST(DrawList, ItemsBuiltAfterAClearCarryNothingOfTheLastFrame) {
    DrawList list;
    FillBusyFrame(list);
    list.Clear();
    EXPECT_TRUE(list.Items().empty());

    list.FilledRect({5, 5}, {6, 6}, colors::Black, 1, 0.25f);
    list.EmptyPolygon();
    list.Text("b", {9, 9}, 12, colors::Black, TextAlign::Right);
    list.Polygon({{{0, 0}, colors::Black}, {{2, 0}, colors::Black}, {{2, 2}, colors::Black}});
    ASSERT_EQ(list.Items().size(), 4u);

    const DrawItem defaults;
    for (const DrawItem& item : list.Items()) {
        EXPECT_EQ(item.order, 0);
        EXPECT_FALSE(item.clipped);
        EXPECT_TRUE(item.indices.empty());
        EXPECT_EQ(item.width, item.kind == PrimitiveKind::Text ? 0 : defaults.width);
    }
    const auto& items = list.Items();
    EXPECT_EQ(items[0].kind, PrimitiveKind::FilledRect);
    EXPECT_EQ(items[0].layer, 1);
    EXPECT_EQ(items[0].z, 0.25f);
    EXPECT_TRUE(items[0].text.empty());
    EXPECT_TRUE(items[0].vertices.empty());
    EXPECT_EQ(items[1].kind, PrimitiveKind::Polygon);
    EXPECT_EQ(items[1].layer, 0);
    EXPECT_TRUE(items[1].text.empty());
    EXPECT_TRUE(items[1].vertices.empty());
    EXPECT_EQ(items[2].text, "b");
    EXPECT_EQ(items[2].align, TextAlign::Right);
    EXPECT_EQ(items[2].fontSize, 12);
    EXPECT_EQ(items[3].vertices.size(), 3u);
    EXPECT_TRUE(items[3].text.empty());
}

// The next frame after that reuses what the first one kept, and still draws only its own.
TEST(DrawList, SeveralFramesInARowEachHoldOnlyTheirOwnItems) {
    DrawList list;
    for (int frame = 0; frame < 4; ++frame) {
        list.Clear();
        int count = frame % 2 == 0 ? 3 : 1;
        for (int i = 0; i < count; ++i) {
            DrawItem& item = list.EmptyPolygon(frame);
            for (int v = 0; v <= frame; ++v)
                item.vertices.push_back({{static_cast<float>(v), static_cast<float>(i)}, colors::White});
            list.Text(std::to_string(frame) + "/" + std::to_string(i), {0, 0}, 10, colors::White);
        }
        ASSERT_EQ(list.Items().size(), static_cast<size_t>(2 * count)) << "frame " << frame;
        for (int i = 0; i < count; ++i) {
            const DrawItem& polygon = list.Items()[2 * i];
            EXPECT_EQ(polygon.layer, frame);
            EXPECT_EQ(polygon.vertices.size(), static_cast<size_t>(frame + 1));
            EXPECT_EQ(list.Items()[2 * i + 1].text, std::to_string(frame) + "/" + std::to_string(i));
        }
    }
}

TEST(DrawList, ACopyHoldsTheSameItemsAndStaysApart) {
    DrawList list;
    FillBusyFrame(list);
    DrawList copy(list);
    DrawList assigned;
    assigned.Text("something older", {0, 0}, 10, colors::Black);
    assigned = list;
    list.Clear();
    list.Text("after", {0, 0}, 10, colors::Black);
    for (const DrawList* each : {&copy, &assigned}) {
        ASSERT_EQ(each->Items().size(), 3u);
        EXPECT_EQ(each->Items()[0].text, "a text far too long to fit in a string's own small buffer");
        EXPECT_EQ(each->Items()[1].indices, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(each->Items()[1].order, 7);
        EXPECT_EQ(each->Items()[2].text, "portrait");
        EXPECT_TRUE(each->Items()[2].clipped);
    }
}
