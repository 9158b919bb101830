// The win and lose popups over the whole game scene, their buttons pressed with the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/ItemData/ConnectorObjectSO.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/UI/Popup/UILosePopup.h"
#include "Scripts/UI/Popup/UIWinPopup.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "Scripts/UI/Screen/UIMainScreen.h"
#include "engine/ui/Image.h"
#include "support/GameSceneRun.h"
#include "support/Pointer.h"

using testing_support::GameSceneRun;
using testing_support::Press;

namespace {

// Past the splash: the stored level is built and announced.
constexpr float kStartUp = 3;
// A popup has finished opening.
constexpr float kOpened = 0.5f;

// Which way the level ends, and with it which popup, button and handler EndedLevel works with.
enum class End { Win, Lose };

// A game started on a stored level whose level has just been won or lost, the popup open.
struct EndedLevel {
    GameSceneRun run;
    // Counts levels announced since the popup's level ended; the constructor sets it back to 0
    // after start-up has raised it.
    int announced = 0;
    // The callback keeps this, so an EndedLevel has to stay where it was constructed. It is
    // declared after announced, which is therefore initialised before the callback can write to
    // it.
    engine::Event<LevelController&>::Connection announcement =
        LevelController::OnLoadLevel.Connect([this](LevelController&) { ++announced; });
    // A tile of the board that was just won or lost. The handle turns false once that board is
    // destroyed, which shows whether a load has really replaced it.
    engine::Handle<TileObject> oldTile;

    EndedLevel(int storedLevel, End end) : run(storedLevel) {
        run.t.StepSeconds(kStartUp);
        announced = 0;
        oldTile = run.level().listTile.front();
        if (end == End::Win) {
            run.level().Win();
            // The win popup comes only after this delay, while a loss needs no wait of its own
            // before the opening time below.
            run.t.StepSeconds(LevelController::kWinDelay);
        } else {
            // Takes the whole starting health in one blow, so the level is lost at once.
            run.level().TakeDamage(LevelController::kStartHealth);
        }
        run.t.StepSeconds(kOpened);
    }

    PopupUI* Popup() { return run.ui().CurrentPopup.Get(); }
    // Needs an open win or lose popup: the second cast is dereferenced without a test, so callers
    // check Popup() or rely on the constructor having opened one.
    engine::Button& Button() {
        if (auto* win = dynamic_cast<UIWinPopup*>(Popup())) return *win->nextButton;
        return *dynamic_cast<UILosePopup*>(Popup())->continueButton;
    }
    void PressButton() { Press(run.t, Button()); }
    // What a press runs, called straight, past the curtain that takes the presses during a load.
    void RunHandler(PopupUI& popup) {
        // The popup is passed in rather than read from Popup(), so the handler can still be run
        // while the popup is closing.
        if (auto* win = dynamic_cast<UIWinPopup*>(&popup)) return win->NextLevel();
        dynamic_cast<UILosePopup&>(popup).Continue();
    }
    template <class T>
    bool ScreenIs() {
        // A missing screen also gives false, since casting a null pointer yields null.
        return dynamic_cast<T*>(run.ui().CurrentScreen.Get()) != nullptr;
    }
};

struct GoOnCase {
    const char* name;
    int storedLevel;
    End end;
    // A win raises the stored level by one before the popup shows, and a loss leaves it alone: 3
    // won gives 4, 4 lost stays 4.
    int storedAfter;  // once the popup shows
    int playedNext;   // 0: the main screen
};

class GoOn : public ::testing::TestWithParam<GoOnCase> {};

// The choice follows the level stored after the end, not the one just played. Winning 4 stores 5
// and leads to the main screen, while losing 4 keeps 4 and plays it again.
TEST_P(GoOn, TheButtonPlaysTheStoredLevelBelowFiveAndGoesToTheMainScreenFromFive) {
    const GoOnCase& c = GetParam();
    EndedLevel level(c.storedLevel, c.end);
    ASSERT_NE(level.Popup(), nullptr);
    EXPECT_EQ(DataManager::Level(), c.storedAfter);

    // Nothing goes on without a press.
    level.run.t.StepSeconds(5);
    // Five seconds on, the popup still waits, no load has begun and the old board still stands.
    EXPECT_TRUE(level.Popup()->isShowing());
    EXPECT_FALSE(level.run.ui().IsLoading());
    EXPECT_TRUE(level.oldTile);

    // Held by handle because the popup is destroyed during the load, and the test asks about it
    // afterwards.
    engine::Handle<PopupUI> popup = level.Popup();
    level.PressButton();
    // The press marks the popup as closing at once; the object itself lives on until it is hidden,
    // so it can still be asked here.
    EXPECT_FALSE(popup->isShowing());
    EXPECT_TRUE(level.run.ui().IsLoading());
    level.run.t.StepSeconds(UIManager::kCurtainOpened);
    EXPECT_FALSE(popup) << "not kept: gone once hidden";
    // The old board goes on both routes, whether a new one takes its place or the main screen
    // does.
    EXPECT_FALSE(level.oldTile);
    if (c.playedNext == 0) {
        EXPECT_TRUE(level.ScreenIs<UIMainScreen>());
        EXPECT_TRUE(level.run.level().listTile.empty());
        // Going to the main screen clears the board without building a level, so nothing is
        // announced.
        EXPECT_EQ(level.announced, 0);
    } else {
        EXPECT_TRUE(level.ScreenIs<UIIngameScreen>());
        EXPECT_EQ(level.run.level().currentLevel(), c.playedNext);
        EXPECT_EQ(level.run.level().mainHealth, LevelController::kStartHealth);
        // Exactly one announcement means the next level was built once.
        EXPECT_EQ(level.announced, 1);
    }
    // Going on must not advance the stored level a second time; the win has already done so.
    EXPECT_EQ(DataManager::Level(), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Levels, GoOn,
                         ::testing::Values(GoOnCase{"WinAtThree", 3, End::Win, 4, 4},
                                           GoOnCase{"WinAtFour", 4, End::Win, 5, 0},
                                           GoOnCase{"LoseAtFour", 4, End::Lose, 4, 4},
                                           GoOnCase{"LoseAtFive", 5, End::Lose, 5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PressCase {
    const char* name;
    int storedLevel;
    End end;
};

class PressAgain : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressAgain, ASecondPressWhileTheLoadRunsStartsNothing) {
    const PressCase& c = GetParam();
    EndedLevel level(c.storedLevel, c.end);
    // Starts after the set-up, so messages from the start of the game cannot disturb the check at
    // the end.
    testing_support::LogCapture log;
    // Button and popup are taken before the first press, while the popup is surely the current
    // one.
    engine::Button& button = level.Button();
    PopupUI& popup = *level.Popup();
    level.PressButton();
    Press(level.run.t, button);  // the popup is closing under the curtain
    // The pointer press above may be swallowed by the curtain, so the handler is also run
    // directly. It then has to refuse the second call by itself.
    level.RunHandler(popup);
    level.run.t.StepSeconds(UIManager::kCurtainOpened);
    EXPECT_FALSE(level.run.ui().IsLoading()) << "one cover, over by now";
    // Level 3 won goes on to level 4, announced once; level 5 lost goes to the main screen, which
    // announces none.
    EXPECT_EQ(level.announced, c.end == End::Win ? 1 : 0);
    // This message would mean that a second request got as far as the UI manager, even if it was
    // turned down there.
    EXPECT_FALSE(log.Contains("Loading ignored")) << "the popup asked once";
}

INSTANTIATE_TEST_SUITE_P(Buttons, PressAgain,
                         ::testing::Values(PressCase{"Next", 3, End::Win}, PressCase{"ToTheMainScreen", 5, End::Lose}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelEndButton, APressWhileAnotherLoadRunsKeepsThePopupForALaterPress) {
    EndedLevel level(2, End::Lose);
    // A load that has nothing to do with the popup, with no callbacks given; it only keeps the UI
    // manager busy.
    level.run.ui().Loading(1, nullptr, nullptr);
    level.RunHandler(*level.Popup());
    // The refused request must not use up the popup: it stays open, and its button still works
    // once the other load is over.
    EXPECT_TRUE(level.Popup()->isShowing());
    level.run.t.StepSeconds(UIManager::kCurtainOpened);
    EXPECT_TRUE(level.oldTile) << "nothing was started";

    level.PressButton();
    // The new board is in place by the time the curtain has closed, so there is no need to wait
    // for it to open again. The loss left 2 stored, so level 2 is played again.
    level.run.t.StepSeconds(UIManager::kCurtainClosed);
    EXPECT_FALSE(level.oldTile);
    EXPECT_EQ(level.run.level().currentLevel(), 2);
}

// ---- what the win popup shows ----

std::vector<std::string> IconSprites(UIWinPopup& popup) {
    // Reads the sprite from the first child of each icon in the row, in display order.
    std::vector<std::string> sprites;
    for (engine::Transform* element : popup.holderChar->transform().children())
        sprites.push_back(element->GetChild(0)->gameObject().GetComponent<engine::Image>()->sprite());
    return sprites;
}

// An icon without a picture gives an empty string instead of being left out, so the list keeps one
// entry per icon and a gap shows at its place.
std::vector<std::string> IconPictures(UIWinPopup& popup) {
    std::vector<std::string> names;
    for (engine::Transform* element : popup.holderChar->transform().children()) {
        auto* picture = element->gameObject().GetComponentInChildren<engine::SkeletonGraphic>();
        names.push_back(picture && picture->skeletonData ? picture->skeletonData->name : "");
    }
    return names;
}

struct FillCase {
    const char* name;
    int storedLevel;
    std::vector<int> lineUp;  // what the line-up holds after the win
    int newHero;              // 0: none
};

class WinFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(WinFill, LevelWavesLineUpIconsAndTheNewHero) {
    const FillCase& c = GetParam();
    EndedLevel level(c.storedLevel, End::Win);
    auto& popup = *dynamic_cast<UIWinPopup*>(level.Popup());
    // The expected sprites and pictures are derived from this list, so the test stops if the
    // line-up itself is off.
    ASSERT_EQ(DataManager::Instance()->GetLineUp(), c.lineUp);

    // The popup names the level that was won, though the stored level has already moved on by one.
    EXPECT_EQ(popup.levelText->text(), "Level " + std::to_string(c.storedLevel));
    // A won level shows its last wave on both sides of the slash.
    int waves = level.run.level().maxWave;
    EXPECT_EQ(popup.waveText->text(), "Wave " + std::to_string(waves) + "/" + std::to_string(waves));
    std::vector<std::string> sprites, pictures;
    for (int id : c.lineUp) {
        sprites.push_back("Icons/Character" + std::to_string(id));
        pictures.push_back("Character" + std::to_string(id));
    }
    EXPECT_EQ(IconSprites(popup), sprites);
    EXPECT_EQ(IconPictures(popup), pictures);
    // The first icon of a centred row sits (n - 1) / 2 spacings left of the middle: half a spacing
    // for two icons, a whole one for three. The cast to float keeps that half, which integer
    // division would drop.
    float firstX = popup.holderChar->transform().GetChild(0)->gameObject().GetComponent<engine::RectTransform>()
                       ->anchoredPosition().x;
    EXPECT_FLOAT_EQ(firstX, -(static_cast<float>(c.lineUp.size()) - 1) / 2 * popup.iconSpacing) << "a centred row";

    EXPECT_EQ(popup.newItem->activeSelf(), c.newHero != 0);
    if (c.newHero != 0) {
        EXPECT_EQ(popup.skeletonGraphic->skeletonData->name, "Character" + std::to_string(c.newHero));
        engine::TrackEntry* playing = popup.skeletonGraphic->state().GetCurrent(0);
        // The entry is null when no animation plays, so this has to hold before its name is read.
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(playing->animation().name, "idle");
        EXPECT_TRUE(playing->loop());
    }
}

// The new player's line-up holds heroes 1 and 2; stored level 3 rewards hero 3.
INSTANTIATE_TEST_SUITE_P(Wins, WinFill,
                         ::testing::Values(FillCase{"WithoutReward", 1, {1, 2}, 0},
                                           FillCase{"WithAHeroReward", 2, {1, 2, 3}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WinFill, ARewardThatIsNoHeroLeavesTheNewHeroPanelHidden) {
    EndedLevel level(1, End::Win);
    auto& popup = *dynamic_cast<UIWinPopup*>(level.Popup());
    // A connector stands for any reward that is not a hero. Setup is called again on the open
    // popup, so no stored level with such a reward is needed.
    const auto* part = DataManager::Instance()->itemObjectContainer->GetItemObjects<ConnectorObjectSO>(ItemType::Connector)
                           .front();
    popup.Setup(3, {part});
    EXPECT_FALSE(popup.newItem->activeSelf());
    // An empty reward list must leave the panel hidden as well.
    popup.Setup(3, {});
    EXPECT_FALSE(popup.newItem->activeSelf());
}

TEST(LosePicture, PlaysItsAnimationOnceThenLoopsIdle) {
    EndedLevel level(1, End::Lose);
    auto& popup = *dynamic_cast<UILosePopup*>(level.Popup());
    engine::SkeletonGraphic& picture = *popup.graphicHandle->skeletonAnimation();
    // Gives an empty string when nothing plays, so a picture that has stopped fails the comparison
    // instead of dereferencing null.
    auto playing = [&] {
        engine::TrackEntry* entry = picture.state().GetCurrent(0);
        return entry ? entry->animation().name : std::string();
    };
    // Shown kOpened ago; "animation" lasts 1 s.
    EXPECT_EQ(playing(), "animation");
    // Two frames short of the end of the 1 s animation. The four frames after it lead two frames
    // past the end, which leaves room for rounding on both sides.
    level.run.t.StepSeconds(1 - kOpened - 2 * testing_support::kFrame);
    EXPECT_EQ(playing(), "animation");
    level.run.t.StepSeconds(4 * testing_support::kFrame);
    EXPECT_EQ(playing(), "Idle");
    // Well beyond a single run of the animation, so an idle that played only once would have ended
    // by now.
    level.run.t.StepSeconds(5);
    EXPECT_EQ(playing(), "Idle") << "looping";
}

}  // namespace
