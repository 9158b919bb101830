/*
 * Covers the experience and enemy counters of EnemyTracker, then the base's health bar. The
 * tracker keeps its state in static members, and the tests count on it starting from zero with a
 * new runtime. Kills go in through AddExp; the fixture listens to the two events and records the
 * bar fills and level-ups that come out, while the totals are read straight from the tracker. The
 * health bar is checked first by its fields and then by what it draws.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scene/HealthBarTemplate.h"
#include "Scripts/Enemy/EnemyTracker.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/core/Camera.h"
#include "support/BareGameManager.h"
#include "support/DrawExtent.h"
#include "support/EnemyField.h"
#include "support/TestRuntime.h"

using testing_support::TestRuntime;

namespace {

struct EnemyTrackerTest : ::testing::Test {
    TestRuntime t;
    GameManager* game = testing_support::AddBareGameManager(t.scene());
    std::vector<float> fills;
    int levelUps = 0;
    // The handlers write to fills and levelUps, which are declared above and so exist before
    // anything is connected. Keeping the connections as members lets a test cut them.
    engine::Event<float>::Connection bar = EnemyTracker::UpExpBarAction.Connect([this](float f) { fills.push_back(f); });
    engine::Event<>::Connection up = EnemyTracker::UpLevelAction.Connect([this] { ++levelUps; });
};

struct KillCase {
    const char* name;
    std::vector<int> kills;  // experience of each kill, from the start of a level
    std::vector<float> fills;
    int levelUps;
    int totalExp;
    int currentLevel;
};
// Level 0 needs 100, level 1 needs 100 and level 2 needs 200. Four kills of 100 therefore fill the
// bar to 1, 1, 100/200 = 0.5 and 200/200 = 1, for three level-ups. The fill is reported before the
// level changes, so it can exceed 1, and a level-up sets the total to 0: 60 + 60 reports 1.2 and
// loses the 20 left over.
const KillCase kKills[] = {
    {"OneBigKillLevelsUpOnceAndDropsTheSurplus", {150}, {1.5f}, 1, 0, 1},
    {"TwoKillsFillTheBarAcrossTheThreshold", {60, 60}, {0.6f, 1.2f}, 1, 0, 1},
    {"AHugeKillStillLevelsUpOnlyOnce", {1000}, {10}, 1, 0, 1},
    {"TheSecondLevelUpNeedsAHundredAgainAndTheThirdTwoHundred", {100, 100, 100, 100}, {1, 1, 0.5f, 1}, 3, 0, 3},
    {"ShortOfTheThresholdNothingHappens", {99}, {0.99f}, 0, 99, 0},
};
struct KillTest : EnemyTrackerTest, ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTest, ExperienceFillsTheBarAndEachFullBarLevelsUp) {
    for (int exp : GetParam().kills) EnemyTracker::AddExp(exp);
    // Stops here on a different count, as the loop below indexes both lists by the same number.
    ASSERT_EQ(fills.size(), GetParam().fills.size());
    for (size_t i = 0; i < fills.size(); ++i) EXPECT_FLOAT_EQ(fills[i], GetParam().fills[i]) << i;
    EXPECT_EQ(levelUps, GetParam().levelUps);
    EXPECT_EQ(EnemyTracker::totalExp, GetParam().totalExp);
    EXPECT_EQ(EnemyTracker::currentLevel, GetParam().currentLevel);
}

INSTANTIATE_TEST_SUITE_P(Levels, KillTest, ::testing::ValuesIn(kKills),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyTrackerTest, TheThresholdsFollowTheGameManagersTable) {
    EnemyTracker::currentLevel = 10;
    EnemyTracker::AddExp(25600);
    EXPECT_FLOAT_EQ(fills.back(), 0.5f) << "level 10 needs 51200";
    EnemyTracker::currentLevel = 11;
    // Clears the 25600 from the first half, which would otherwise be added to the 50.
    EnemyTracker::totalExp = 0;
    EnemyTracker::AddExp(50);
    EXPECT_FLOAT_EQ(fills.back(), 0.5f) << "past the table: 100";
}

TEST_F(EnemyTrackerTest, TheBarIsNotRedrawnAtTheLevelUpButOnTheNextRefresh) {
    EnemyTracker::AddExp(120);
    // The one fill is 1.2, sent before the level-up. The empty bar of the new level is reported
    // only when UpdateExpFill is called.
    ASSERT_EQ(fills.size(), 1u);
    EnemyTracker::UpdateExpFill();  // as the closing power-card popup does
    EXPECT_EQ(fills.back(), 0);
}

TEST_F(EnemyTrackerTest, AfterTheLevelHasEndedAKillChangesNothing) {
    // Once the state is End, AddExp leaves the total alone as well as raising no event.
    LevelController::SetLevelState(ELevelState::End);
    EnemyTracker::AddExp(150);
    EXPECT_TRUE(fills.empty());
    EXPECT_EQ(levelUps, 0);
    EXPECT_EQ(EnemyTracker::totalExp, 0);
}

TEST_F(EnemyTrackerTest, TheCountersAndTheirResets) {
    EnemyTracker::RegisterEnemy();
    EnemyTracker::RegisterEnemy();
    EnemyTracker::UnregisterEnemy();
    EXPECT_EQ(EnemyTracker::Alive(), 1);
    EnemyTracker::AddExp(150);
    // The 150 before it levelled up and left a total of 0, so these 30 are what remains.
    EnemyTracker::AddExp(30);
    EXPECT_EQ(EnemyTracker::TotalExp(), 30);
    // Clears the level along with the experience but leaves the number alive, which has a reset of
    // its own.
    EnemyTracker::ResetTotalExp();
    EXPECT_EQ(EnemyTracker::TotalExp(), 0);
    EXPECT_EQ(EnemyTracker::currentLevel, 0);
    EXPECT_EQ(EnemyTracker::Alive(), 1);
    EnemyTracker::ResetAliveEnemy();
    EXPECT_EQ(EnemyTracker::Alive(), 0);
}

TEST_F(EnemyTrackerTest, NothingIsRaisedWithoutSubscribers) {
    bar.Disconnect();
    up.Disconnect();
    // The level must still rise with nobody listening to either event.
    EnemyTracker::AddExp(150);
    EXPECT_EQ(EnemyTracker::currentLevel, 1);
}

TEST(EnemyTrackerFromKills, EachDeathGivesTheEnemysExperience) {
    // The field brings its own runtime, so this test does without the fixture above.
    testing_support::EnemyField field;
    auto* first = field.SpawnLeft(-6);
    auto* second = field.SpawnLeft(-7);
    EXPECT_EQ(EnemyTracker::aliveEnemy, 2);
    first->Die();
    second->Die();
    EXPECT_EQ(EnemyTracker::aliveEnemy, 0);
    // Each enemy gives 10, and 20 stays below the first threshold of 100, so no level-up clears
    // the total.
    EXPECT_EQ(EnemyTracker::totalExp, 20);
}

// ---- the base's health bar ----

struct HealthBarTest : ::testing::Test {
    TestRuntime t;
    HealthBar* bar = BuildHealthBar(*t.scene().CreateGameObject("HealthBar"));
};

struct HealthCase {
    int current;
    int max;
    float fill;
    const char* text;
};
struct HealthDisplayTest : HealthBarTest, ::testing::WithParamInterface<HealthCase> {};

TEST_P(HealthDisplayTest, ShowsTheHealthAsAFillAndAsText) {
    bar->UpdateHealthDisplay(GetParam().current, GetParam().max);
    EXPECT_FLOAT_EQ(bar->fillBar->fillAmount, GetParam().fill);
    EXPECT_EQ(bar->healthText->text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, HealthDisplayTest,
                         ::testing::Values(HealthCase{35, 50, 0.7f, "35/50"}, HealthCase{0, 50, 0, "0/50"},
                                           HealthCase{50, 50, 1, "50/50"}));

TEST_F(HealthBarTest, TheFillCoversItsShareOfTheTrackFromTheLeftUnderTheText) {
    t.scene().CreateGameObject("Main Camera")->AddComponent<engine::Camera>()->orthographicSize = 10;
    bar->transform().SetLocalScale(glm::vec3(0.04f));  // 4 × 0.56 world units
    bar->UpdateHealthDisplay(35, 50);
    t.Step();
    const engine::DrawItem* fill = nullptr;
    const engine::DrawItem* track = nullptr;
    const engine::DrawItem* text = nullptr;
    // Items are told apart by sorting order, the track lying one below the fill, and the text by
    // its kind.
    for (const engine::DrawItem* item : t.backend.LastFrame().Sorted()) {
        if (item->order == bar->fillBar->sortingOrder) fill = item;
        if (item->order == bar->fillBar->sortingOrder - 1) track = item;
        if (item->kind == engine::PrimitiveKind::Text) text = item;
    }
    // The pointers stay null if an item was not drawn, and they are dereferenced below.
    ASSERT_TRUE(fill && track && text);
    const engine::DrawList& drawn = t.backend.LastFrame();
    // Gives the lowest and highest x of an item's vertices. The starting values lie far outside
    // the drawing, so the first vertex replaces both.
    auto width = [&](const engine::DrawItem& polygon) {
        float low = 1e9f, high = -1e9f;
        for (const auto& v : testing_support::VerticesOf(drawn, polygon)) low = std::min(low, v.position.x), high = std::max(high, v.position.x);
        return std::pair{low, high};
    };
    auto [fillLow, fillHigh] = width(*fill);
    auto [trackLow, trackHigh] = width(*track);
    EXPECT_FLOAT_EQ(fillLow, trackLow);
    // With 35 of 50 the fill is 0.7 of the track's width. Together with the equal left edges this
    // shows that it shrinks from the right.
    EXPECT_NEAR(fillHigh - fillLow, 0.7f * (trackHigh - trackLow), 0.01f);
    EXPECT_EQ(drawn.TextOf(*text), "35/50");
    EXPECT_GT(text->order, fill->order);
}

}  // namespace
