/*
 * Creates the level badge from its registered board template and checks its sprite, its number and
 * its progress bar. State is read from the component's fields, while the number and the bar's
 * visibility are also looked up in the items of the last drawn frame. A change reaches that frame
 * only with a step, so tests step before they count or search items.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Scene/BoardTemplates.h"
#include "Scripts/LevelDisplay.h"
#include "engine/core/Camera.h"
#include "support/TestRuntime.h"

using testing_support::TestRuntime;

namespace {
struct BadgeTest : ::testing::Test {
    TestRuntime t;
    LevelDisplay* badge = nullptr;

    BadgeTest() {
        t.scene().CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
        // Has to come before the load below, which finds the badge's template among the registered
        // resources.
        RegisterBoardTemplates(t.runtime.resources(), GameData{});
        badge = engine::Instantiate(*t.runtime.resources().Load(LevelDisplay::kResourcePath))
                    ->GetComponent<LevelDisplay>();
    }
    // Asks for activity in the hierarchy, so a bar under an inactive parent counts as hidden too.
    bool FillShown() const { return badge->fill->gameObject().activeInHierarchy(); }
    // Runs one step itself, so each call draws a fresh frame and moves time on.
    bool Drew(const std::string& text) {
        t.Step();
        const auto& items = t.backend.LastFrame().Items();
        return std::any_of(items.begin(), items.end(), [&](const engine::DrawItem& i) { return t.backend.LastFrame().TextOf(i) == text; });
    }
};
}  // namespace

TEST_F(BadgeTest, StartsAtLevelOneWithTheBarHidden) {
    // The tests index the sprites by level - 1 up to level 3, so fewer than three would read past
    // the end.
    ASSERT_GE(badge->lvSprs.size(), 3u);
    EXPECT_EQ(badge->spriteRenderer->sprite, badge->lvSprs[0]);
    EXPECT_FALSE(FillShown());
    EXPECT_TRUE(Drew("1"));
}

TEST_F(BadgeTest, SetLevelShowsThatLevelsSpriteAndIgnoresLevelsWithout) {
    for (int level = 1; level <= 3; ++level) {
        badge->SetLevel(level);
        EXPECT_EQ(badge->spriteRenderer->sprite, badge->lvSprs[level - 1]) << level;
        EXPECT_TRUE(Drew(std::to_string(level))) << level;
    }
    // Levels 0 and 4 would index -1 and 3. Both are ignored, so the sprite of level 3, set last in
    // the loop, stays.
    badge->SetLevel(0);
    badge->SetLevel(4);
    EXPECT_EQ(badge->spriteRenderer->sprite, badge->lvSprs[2]);
}

struct ProgressCase {
    int current, max;
    float fill;
};

class BadgeProgressTest : public BadgeTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(BadgeProgressTest, ShowsTheBarFilledToTheShare) {
    badge->SetProgress(GetParam().current, GetParam().max);
    EXPECT_TRUE(FillShown());
    // Exact comparison works because 0, 1 and 0.25 have exact float forms. A maximum of 0 gives an
    // empty bar instead of a division by zero.
    EXPECT_EQ(badge->fill->fillAmount, GetParam().fill);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadgeProgressTest,
                         ::testing::Values(ProgressCase{0, 5, 0}, ProgressCase{5, 5, 1}, ProgressCase{1, 4, 0.25f},
                                           ProgressCase{3, 0, 0}));

TEST_F(BadgeTest, TheBarDrawsOnlyWhileShown) {
    t.Step();
    // The baseline holds whatever else the badge draws, so only the difference made by the bar is
    // checked.
    size_t hidden = t.backend.LastFrame().Items().size();
    badge->SetProgress(1, 2);
    t.Step();
    EXPECT_EQ(t.backend.LastFrame().Items().size(), hidden + 2);  // the track and the fill
    badge->SetActiveFill(false);
    EXPECT_FALSE(FillShown());
    t.Step();
    EXPECT_EQ(t.backend.LastFrame().Items().size(), hidden);
}
