/*
 * Checks the level catalogue's lookup by index and the Coordinate type used as a board cell. Both
 * are tried at their edges: indices outside the list, negative fractions, and map keys that differ
 * only in order or sign.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "Scripts/Level/Coordinate.h"
#include "Scripts/Level/LevelContainerSO.h"

TEST(LevelContainerSO, GetSpawnInfoTakesTheEntryIndexAndGivesNothingOutside) {
    LevelContainerSO catalogue;
    // Different widths tell the two entries apart, so a lookup that is off by one would be
    // noticed.
    for (int axis : {3, 5}) {
        LevelInfoObjectSO entry;
        entry.spawnInfo.axisX = axis;
        catalogue.levelInfos.push_back(entry);
    }
    ASSERT_TRUE(catalogue.GetSpawnInfo(0).has_value());
    EXPECT_EQ(catalogue.GetSpawnInfo(0)->axisX, 3);
    EXPECT_EQ(catalogue.GetSpawnInfo(1)->axisX, 5);
    // A bad index gives an empty optional and does not throw, so callers have to test the result
    // before using it.
    EXPECT_FALSE(catalogue.GetSpawnInfo(-1).has_value());
    EXPECT_FALSE(catalogue.GetSpawnInfo(2).has_value());
    EXPECT_FALSE(LevelContainerSO{}.GetSpawnInfo(0).has_value());
}

TEST(Coordinate, FromFloatsTruncatesTowardZero) {
    struct Case {
        glm::vec2 v;
        Coordinate expected;
    };
    // Negative fractions tell truncation from flooring: -0.5 becomes 0 and not -1, -2.9 becomes -2
    // and not -3.
    const Case cases[] = {
        {{-0.5f, 3.99f}, {0, 3}},
        {{2.9f, -2.9f}, {2, -2}},
        {{-1.0f, 7.0f}, {-1, 7}},
    };
    for (const auto& c : cases) EXPECT_EQ(Coordinate(c.v), c.expected) << c.v.x << ", " << c.v.y;
}

TEST(Coordinate, ConvertsToVectorsAndKeysAMap) {
    EXPECT_EQ(Coordinate(4, 2).ToVector(), glm::vec3(4.0f, 2.0f, 0.0f));
    EXPECT_EQ(Coordinate(glm::ivec2(-3, 5)).ToVectorInt(), glm::ivec2(-3, 5));

    std::unordered_map<Coordinate, int> tiles;
    tiles[{2, 3}] = 1;
    tiles[{3, 2}] = 2;
    tiles[{-2, 3}] = 3;
    EXPECT_EQ(tiles.size(), 3u);
    // (2.5, 3.5) truncates to (2, 3), so any point inside a cell finds that cell's entry.
    EXPECT_EQ(tiles.at(Coordinate(glm::vec2(2.5f, 3.5f))), 1);
    EXPECT_EQ(tiles.count({2, -3}), 0u);
}
