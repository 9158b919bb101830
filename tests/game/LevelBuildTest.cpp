/*
 * Builds boards through BoardScene and checks what LevelController leaves behind: tiles, wall
 * ring, towers, counters, interface and camera. Tiles and walls are created column by column, x
 * outer and y inner, and the expected lists depend on that order. Several tests first dirty the
 * controller or build an earlier board, so that anything a build fails to reset or destroy shows
 * up. Engine handles read as false once their object is destroyed, which is how the old board is
 * followed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Scripts/HealthBar.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/TowerPower.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/core/Camera.h"
#include "support/BoardScene.h"

using testing_support::BoardScene;

namespace {

// Keeps the order of listTile, so comparing the result checks the creation order as well as the
// names.
std::vector<std::string> TileNames(LevelController& level) {
    std::vector<std::string> names;
    for (const auto& tile : level.listTile) names.push_back(tile->gameObject().name());
    return names;
}

struct BoardCase {
    const char* name;
    int sizeX, sizeY;
    // Left empty to skip the name comparison on a large board; the checks made tile by tile still
    // run.
    std::vector<std::string> tiles;
    // The ring is one cell thick with its corners, 2 * (sizeX + sizeY) + 4 pieces: 3 by 2 gives
    // 14, 1 by 1 gives 8.
    int walls;
};

class LevelBuild : public ::testing::TestWithParam<BoardCase> {};

TEST_P(LevelBuild, TilesInOrderAndAFramedRing) {
    const BoardCase& c = GetParam();
    BoardScene scene;
    scene.Build(c.sizeX, c.sizeY);
    LevelController& level = scene.level();

    if (!c.tiles.empty()) {
        EXPECT_EQ(TileNames(level), c.tiles);
    }
    // An assertion rather than an expectation: with a wrong count, the checks on single tiles
    // would say little.
    ASSERT_EQ(static_cast<int>(level.listTile.size()), c.sizeX * c.sizeY);
    for (const auto& tile : level.listTile) {
        glm::vec3 cell = tile->transform().localPosition();
        EXPECT_EQ(tile->gameObject().name(), std::to_string(int(cell.x)) + "-" + std::to_string(int(cell.y)));
        // The lookup by cell has to yield the very object held in the list, not merely one of the
        // same name.
        EXPECT_EQ(level.GetTileObject({int(cell.x), int(cell.y)}), tile.Get());
        EXPECT_EQ(tile->transform().parent(), &level.tileHolder->transform());
    }
    EXPECT_EQ(static_cast<int>(level.listWallObject.size()), c.walls);
    // Just outside the left and right edges. The ring's cells hold walls but are no tiles, so the
    // lookup gives null there.
    EXPECT_EQ(level.GetTileObject({-1, 0}), nullptr);
    EXPECT_EQ(level.GetTileObject({c.sizeX, 0}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, LevelBuild,
    ::testing::Values(BoardCase{"ThreeByTwo", 3, 2, {"0-0", "0-1", "1-0", "1-1", "2-0", "2-1"}, 14},
                      BoardCase{"OneByOne", 1, 1, {"0-0"}, 8}, BoardCase{"LargestCampaignBoard", 7, 8, {}, 34}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelBuildWalls, EachRingCellTakesTheTemplateOfItsPlace) {
    BoardScene scene;
    LevelController& level = scene.level();
    // Eighteen templates named by their index, so every role shows which one it took.
    level.wallImages.clear();
    for (int i = 0; i < 18; ++i) {
        std::string path = "Test/Wall_" + std::to_string(i);
        // The builder adds nothing, as only the object's name matters here; a piece is named after
        // the last part of its path, "Wall_9" for example.
        scene.run.t.runtime.resources().Register(path, [](engine::GameObject&) {});
        level.wallImages.push_back(scene.run.t.runtime.resources().Load(path));
    }
    scene.Build(3, 2);

    // Built x outer, y inner, both ascending.
    std::vector<std::pair<std::string, std::string>> expected = {
        {"-1,-1", "9"},  {"-1,0", "15"}, {"-1,1", "15"}, {"-1,2", "13"},  // left column
        {"0,-1", "11"},  {"0,2", "12"},                                    // bottom and top edges
        {"1,-1", "11"},  {"1,2", "12"},  {"2,-1", "11"}, {"2,2", "12"},
        {"3,-1", "10"},  {"3,0", "16"},  {"3,1", "16"},  {"3,2", "14"},   // right column
    };
    // Stops here on a wrong count, since the loop indexes both lists with the same i.
    ASSERT_EQ(level.listWallObject.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        engine::GameObject& piece = *level.listWallObject[i];
        glm::vec3 at = piece.transform().position();
        EXPECT_EQ(std::to_string(int(at.x)) + "," + std::to_string(int(at.y)), expected[i].first);
        EXPECT_EQ(piece.name(), "Wall_" + expected[i].second) << expected[i].first;
        EXPECT_EQ(at.z, 0);
        EXPECT_EQ(piece.transform().parent(), &level.wallsParent->transform());
    }
}

TEST(LevelBuildState, ABuiltBoardStartsItsFirstWave) {
    BoardScene scene;
    LevelController& level = scene.level();
    // Values left over from an earlier game, the End state below included; the build has to
    // replace all of them.
    level.countShuffleItem = 4;
    level.countNoConnector = 2;
    level.canSell = true;
    LevelController::SetLevelState(ELevelState::End);
    scene.Build(5, 7);

    // A board built from a bare definition plays the first level's plan.
    const SpawnInfo& plan = testing_support::ShippedData().levelContainerSO.levelInfos[0].spawnInfo;
    EXPECT_EQ(level.countShuffleItem, 1);  // counted afresh from the card row's first deal on
    EXPECT_EQ(level.countNoConnector, 0);
    EXPECT_FALSE(level.canSell);
    EXPECT_TRUE(level.isReady);
    EXPECT_EQ(LevelController::levelState(), ELevelState::Prepare);
    EXPECT_EQ(level.mainHealth, 50);
    // The starting gold is the first wave's own bonus, read from the plan so that the test follows
    // the shipped data.
    EXPECT_EQ(level.gold(), plan.waveInfo[0].coinBouns);
    EXPECT_EQ(level.maxWave, static_cast<int>(plan.waveInfo.size()));
    EXPECT_EQ(level.enemyCount, level.spawnEnemy->MaxEnemyInWave(0));
    EXPECT_EQ(level.healthBar->healthText->text, "50/50");

    UIIngameScreen& screen = *level.ingameScreen;
    EXPECT_EQ(scene.run.ui().CurrentScreen.Get(), &screen);
    EXPECT_EQ(screen.levelController.Get(), &level);
    EXPECT_EQ(screen.goldText->text(), std::to_string(level.gold()));
    EXPECT_EQ(screen.waveText->text(), "Wave 1/" + std::to_string(level.maxWave));
    EXPECT_EQ(screen.enemyCountText->text(), std::to_string(level.enemyCount));

    // Board centre (2, 3).
    EXPECT_EQ(level.playground->transform().position(), glm::vec3(2, 3, 0));
    EXPECT_EQ(level.background->transform().position(), glm::vec3(2, 3, 0));
    // The playground reaches 0.2 beyond the board in both directions: 5 + 0.2 by 7 + 0.2.
    EXPECT_EQ(level.playground->transform().localScale(), glm::vec3(5.2f, 7.2f, 0.2f));
    // The bar scales with the board's width alone, here 5 tiles.
    EXPECT_EQ(level.healthBar->transform().localScale(), glm::vec3(0.01f * 5));
    EXPECT_EQ(level.healthBar->transform().position(), level.healthAnchor->transform().position());
    glm::vec3 eye = engine::Camera::main()->transform().position();
    EXPECT_EQ(glm::vec2(eye), glm::vec2(2, 1.5f));  // framed at once, 1.5 below the centre

    Bounds map = level.GetMapBounds();
    EXPECT_EQ(map.center, glm::vec3(2, 3, 0));
    // The bounds take in the 5 by 7 tiles and leave out the wall ring.
    EXPECT_EQ(map.size, glm::vec3(5, 7, 0));
}

TEST(LevelBuildState, RebuildingDestroysTheOldBoardFirst) {
    BoardScene scene;
    scene.Build(3, 3, {{{0, 1}, {EDirection::RIGHT}}});
    LevelController& level = scene.level();
    // Handles rather than pointers, because these objects are gone after the second build and a
    // handle can still be asked.
    engine::Handle<TileObject> oldTile = level.listTile.front();
    engine::Handle<engine::GameObject> oldWall = level.listWallObject.front();
    engine::Handle<TowerPower> oldTower = level.towerPowers.front();
    engine::Handle<engine::Component> oldPiece = scene.PlaceHero(2, 2);
    scene.run.t.Step();

    scene.Build(2, 2);
    // No step is run between the build and these checks: the old objects must already count as
    // destroyed when Build returns.
    EXPECT_FALSE(oldTile);
    EXPECT_FALSE(oldWall);
    EXPECT_FALSE(oldTower);
    EXPECT_FALSE(oldPiece);
    EXPECT_EQ(level.listTile.size(), 4u);
    // 2 * (2 + 2) + 4 pieces; walls left from the 3 by 3 board, which had 16, would raise the
    // count.
    EXPECT_EQ(level.listWallObject.size(), 12u);
    EXPECT_TRUE(level.towerPowers.empty());
    // Cell (2, 2) lay on the old board and is off the new one, so an entry left in the lookup
    // would be found here.
    EXPECT_EQ(level.GetTileObject({2, 2}), nullptr);

    // The old tower no longer listens for board changes, also once it is freed.
    scene.run.t.Step();
    // Raised with no tower on the new board. A listener left by the old one would run on an object
    // that no longer exists.
    level.OnBoardChanged.Raise();
}

TEST(LevelBuildState, ClearingLeavesNoBoard) {
    BoardScene scene;
    scene.Build(3, 3, {{{0, 1}, {EDirection::RIGHT}}});
    LevelController& level = scene.level();
    // Placed after the build, so this checks that clearing also takes what play has put on the
    // board.
    engine::Handle<engine::Component> piece = scene.PlaceConnector(1, 1, "LR");
    level.ClearLevel();
    EXPECT_FALSE(piece);
    EXPECT_TRUE(level.listTile.empty());
    // Checked apart from listTile, because the lookup by cell is a container of its own and has to
    // be emptied too.
    EXPECT_TRUE(level.dicTile.empty());
    EXPECT_TRUE(level.listWallObject.empty());
    EXPECT_TRUE(level.towerPowers.empty());
}

TEST(LevelBuildTowers, TowerCellsAreTakenBeforeAnyTowerTraces) {
    BoardScene scene;
    // Two towers on one row, facing each other.
    scene.Build(4, 1, {{{0, 0}, {EDirection::RIGHT}}, {{3, 0}, {EDirection::LEFT}}});
    LevelController& level = scene.level();
    ASSERT_EQ(level.towerPowers.size(), 2u);
    // A tower's cell counts as occupied, and that is what stops the other tower's line.
    EXPECT_FALSE(scene.Tile(0, 0).IsEmpty());
    EXPECT_FALSE(scene.Tile(3, 0).IsEmpty());

    auto lineOf = [](TowerPower& tower) {
        std::vector<std::string> names;
        // Takes the first line of the tower's first path entry; at() throws if the tower has
        // traced none.
        for (const auto& tile : tower.dicPath.at(0).second.at(0)) names.push_back(tile->gameObject().name());
        return names;
    };
    // Both lines stop short of the other tower. Had the first tower traced before the second took
    // its cell, its line would run on to "3-0".
    EXPECT_EQ(lineOf(*level.towerPowers[0]), (std::vector<std::string>{"1-0", "2-0"}));
    EXPECT_EQ(lineOf(*level.towerPowers[1]), (std::vector<std::string>{"2-0", "1-0"}));
    EXPECT_EQ(level.towerPowers[0]->transform().position(), glm::vec3(0, 0, 0));
    EXPECT_EQ(level.towerPowers[1]->transform().position(), glm::vec3(3, 0, 0));
    EXPECT_EQ(level.towerPowers[1]->transform().parent(), &level.transform());
}

}  // namespace
