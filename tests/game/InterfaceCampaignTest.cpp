// The first five levels played through the interface alone by the automatic player's plain
// strategy, as a new player plays them, on several seeds: each stretch of levels is won on every
// one of them, and the game goes on as it should between the levels.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "AutoPlayer.h"
#include "Touch.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "Scripts/UI/Screen/UIMainScreen.h"
#include "support/GameSceneRun.h"

using testing_support::ShippedData;

namespace {

// Levels in a row from a stored level: the lesson and the two after it, and the two that lead to
// the main screen.
struct Stretch {
    const char* name;
    int firstLevel;
    int lastLevel;
};

constexpr Stretch kStretches[] = {{"TheLessonAndTheNextTwoLevels", 1, 3}, {"LevelsFourAndFiveToTheMainScreen", 4, 5}};
constexpr uint64_t kSeeds[] = {1, 2, 3, 4, 5};

class InterfaceCampaign : public ::testing::TestWithParam<std::tuple<Stretch, uint64_t>> {};

template <class T>
bool Visible(engine::Runtime& runtime) {
    for (T* view : runtime.scene().FindAll<T>())
        if (view->gameObject().activeInHierarchy()) return true;
    return false;
}

// Once level 5 is stored, a level's end leads to the main screen, whose play button starts the
// next level; before that the game goes straight on.
TEST_P(InterfaceCampaign, ANewPlayerWinsEveryLevelAndTheGameGoesOn) {
    auto [stretch, seed] = GetParam();
    autoplay::AutoPlayer player(ShippedData(), stretch.firstLevel, seed, autoplay::Strategy::Plain);
    for (int level = stretch.firstLevel; level <= stretch.lastLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        autoplay::LevelResult result = player.PlayLevel();
        EXPECT_EQ(result.level, level);
        ASSERT_TRUE(result.won) << result.wavesCleared << " of " << result.waves << " waves cleared";
        EXPECT_GT(result.baseHealth, 0);
        EXPECT_EQ(DataManager::Level(), level + 1);
    }
    autoplay::StepSeconds(player.runtime(), 3);  // the curtain
    bool toMainScreen = DataManager::Level() >= 5;
    EXPECT_EQ(Visible<UIMainScreen>(player.runtime()), toMainScreen);
    EXPECT_EQ(Visible<UIIngameScreen>(player.runtime()), !toMainScreen);
}

INSTANTIATE_TEST_SUITE_P(Seeds, InterfaceCampaign, ::testing::Combine(::testing::ValuesIn(kStretches), ::testing::ValuesIn(kSeeds)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
