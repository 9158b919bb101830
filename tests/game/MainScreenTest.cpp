// The main screen over the whole game scene, pressed with the pointer: the line-up's slots and
// the hero buttons, what they save, the play button, and the way there after level 5.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Common/System/SaveSystem.h"
#include "Scripts/ItemData/ItemBoosterObjectSO.h"
#include "Scripts/Manager/PlayerData.h"
#include "Scripts/UI/Popup/UIWinPopup.h"
#include "Scripts/UI/Screen/UICardDisplay.h"
#include "Scripts/UI/Screen/UICardPanel.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "Scripts/UI/Screen/UIMainScreen.h"
#include "Scripts/UI/Screen/UISelectCharacterButton.h"
#include "Scripts/UI/Screen/UITeamSlot.h"
#include "support/DialogueTaps.h"
#include "support/GameSceneRun.h"
#include "support/Pointer.h"

using testing_support::GameSceneRun;
using testing_support::Press;

namespace {

// Past the splash, so presses reach the screen.
constexpr float kStartUp = 2.2f;
// In a line-up, -1 stands for a slot without a hero.
const std::vector<int> kEmptyLineUp(PlayerData::kLineUpSlots, -1);

// Reads the record back from disk, so it shows what was really written; lineUp() below gives the
// copy in memory.
std::vector<int> SavedLineUp() { return PlayerData::FromJson(SaveSystem::LoadFile("user_data")).lineUpCharacter; }

// A game whose record owns these heroes (one each) with this line-up, started at a stored level
// above 5: it opens on the main screen, whose slots open from levels 1, 1, 3, 8 and 10.
struct MainScreenGame {
    GameSceneRun run;

    // The screen size and the record have to be in place before the first step, because the
    // start-up that follows reads the record and lays out the screen. A failed save is reported
    // with EXPECT, since ASSERT returns from the function and cannot be used in a constructor.
    MainScreenGame(int storedLevel, const std::vector<int>& owned, const std::vector<int>& lineUp,
                   glm::ivec2 screenSize = {540, 960})
        : run(storedLevel) {
        run.t.backend.SetScreenSize(screenSize);
        PlayerData record;
        record.userID = "player";
        for (int id : owned) record.listItem.emplace_back(id, ItemType::Character, 1);
        record.lineUpCharacter = lineUp;
        EXPECT_TRUE(SaveSystem::SaveFile("user_data", record.ToJson()));
        run.t.StepSeconds(kStartUp);
    }

    // Looks the screen up on every call: the main screen is built anew each time it is shown, so a
    // reference kept across ShowScreen would go stale.
    UIMainScreen& screen() {
        auto* screen = dynamic_cast<UIMainScreen*>(run.ui().CurrentScreen.Get());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    UITeamSlot& Slot(int index) { return *screen().slots.at(static_cast<size_t>(index)); }
    UISelectCharacterButton& HeroButton(int id) {
        for (const auto& button : screen().listButton)
            if (button->characterObject->ID == id) return *button;
        // Records the failure and hands back the first button, because a reference has to be
        // returned; the test goes on but is already marked as failed.
        ADD_FAILURE() << "no button for hero " << id;
        return *screen().listButton.front();
    }
    void PressSlot(int index) { Press(run.t, Slot(index)); }
    void PressHero(int id) { Press(run.t, HeroButton(id)); }
    const std::vector<int>& lineUp() { return DataManager::Instance()->userData.lineUpCharacter; }

    // What a slot shows: 'L' locked, 'E' empty, 'H' a hero.
    std::string Shown() {
        std::string shown;
        for (const auto& slot : screen().slots) {
            bool locked = slot->lockObj->activeSelf(), empty = slot->emptyObj->activeSelf();
            bool hero = slot->characterHolder->activeSelf();
            // The three flags add up as 0 or 1, and exactly one may be set. A slot showing both
            // its lock and a hero gives 2 and becomes '?', which matches no expected string.
            shown += locked + empty + hero != 1 ? '?' : locked ? 'L' : empty ? 'E' : 'H';
        }
        return shown;
    }
    // What the hero buttons show, in catalogue order: 'L' locked, 'S' in the line-up, '-' neither.
    std::string Marks() {
        std::string marks;
        for (const auto& button : screen().listButton)
            marks += button->lockObj->activeSelf() ? 'L' : button->selectObj->activeSelf() ? 'S' : '-';
        return marks;
    }
};

TEST(MainScreen, ShowsTheLockedSlotsTheLineUpAndTheOwnedHeroes) {
    MainScreenGame game(7, {1, 2, 3, 5}, {2, -1, 5, -1, -1});
    UIMainScreen& screen = game.screen();
    // At level 7 the slots that open from 1, 1 and 3 are usable, while those from 8 and 10 are
    // locked.
    EXPECT_EQ(game.Shown(), "HEHLL");
    EXPECT_EQ(game.Slot(3).levelRequireText->text(), "Level 8");
    EXPECT_EQ(game.Slot(4).levelRequireText->text(), "Level 10");
    EXPECT_EQ(game.Slot(0).characterObject->ID, 2);
    EXPECT_TRUE(game.Slot(0).skeletonGraphic->valid()) << "the hero's picture";
    // Heroes 1 and 3 are owned but idle, 2 and 5 are in the line-up, and 4 and 6 to 10 are not
    // owned.
    EXPECT_EQ(game.Marks(), "-S-LSLLLLL");
    ASSERT_EQ(screen.listButton.size(), 10u);
    EXPECT_EQ(screen.levelText->text(), "Level 7");

    // Slots that show a hero write it back as the screen opens.
    std::filesystem::remove(game.run.folder.File("user_data.gz"));
    // The file was just deleted, so the line-up read back below can only come from this opening.
    game.run.ui().ShowScreen<UIMainScreen>();
    EXPECT_EQ(SavedLineUp(), (std::vector<int>{2, -1, 5, -1, -1}));
}

TEST(MainScreen, AnOwnedHeroGoesToTheFirstOpenEmptySlotNeverToALockedOne) {
    MainScreenGame game(7, {1, 2, 3, 5}, {2, -1, 5, -1, -1});
    game.PressHero(3);
    EXPECT_EQ(game.lineUp(), (std::vector<int>{2, 3, 5, -1, -1}));
    EXPECT_EQ(SavedLineUp(), game.lineUp());
    EXPECT_EQ(game.Shown(), "HHHLL");
    EXPECT_EQ(game.Marks(), "-SSLSLLLLL");

    // The open slots are full: the locked ones, though -1, take nobody.
    bool placed = true;
    // Calls the screen directly to see the answer that a press does not show. The flag starts as
    // true, so the check also fails if the callback is never called.
    game.screen().OnSelectCharacter(game.HeroButton(1).characterObject, [&](bool took) { placed = took; });
    EXPECT_FALSE(placed);
    game.PressHero(1);
    EXPECT_EQ(game.lineUp(), (std::vector<int>{2, 3, 5, -1, -1}));
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons let neighbours share an edge: spans 0 to 10 and 10 to 20 do not overlap,
    // because 10 < 10 is false.
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

TEST(MainScreen, EverySlotAndHeroFitsAPhoneAndATabletApart) {
    for (glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        MainScreenGame game(7, {1, 2}, {1, 2, -1, -1, -1}, size);
        std::vector<const engine::Component*> controls{game.screen().playButton.Get()};
        for (const auto& slot : game.screen().slots) controls.push_back(slot.Get());
        for (const auto& button : game.screen().listButton) controls.push_back(button.Get());
        engine::Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
        for (size_t i = 0; i < controls.size(); ++i) {
            engine::Rect rect = controls[i]->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_TRUE(rect.xMin() >= 0 && rect.yMin() >= 0 && rect.xMax() <= screen.xMax() &&
                        rect.yMax() <= screen.yMax())
                << controls[i]->gameObject().name() << " off the screen";
            // Comparing only with earlier controls tests each pair once and never a control with
            // itself. With the play button, 5 slots and 10 heroes that makes 120 pairs.
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(rect, controls[j]->gameObject().GetComponent<engine::RectTransform>()->ScreenRect()))
                    << controls[i]->gameObject().name() << " over " << controls[j]->gameObject().name();
        }
    }
}

struct IgnoredPress {
    const char* name;
    int hero;  // 0: a press on slot `slot` instead
    int slot;
};

class MainScreenIgnores : public ::testing::TestWithParam<IgnoredPress> {};

TEST_P(MainScreenIgnores, APressThatChangesNothingWritesNothing) {
    MainScreenGame game(7, {1, 2, 3, 5}, {2, -1, 5, -1, -1});
    // Start-up has already written this file. With it gone, its mere existence after the press
    // would prove a write, even one that stored the same line-up.
    std::filesystem::remove(game.run.folder.File("user_data.gz"));
    std::string shown = game.Shown(), marks = game.Marks();
    if (GetParam().hero)
        game.PressHero(GetParam().hero);
    else
        game.PressSlot(GetParam().slot);
    EXPECT_EQ(game.lineUp(), (std::vector<int>{2, -1, 5, -1, -1}));
    EXPECT_FALSE(std::filesystem::exists(game.run.folder.File("user_data.gz")));
    EXPECT_EQ(game.Shown(), shown);
    EXPECT_EQ(game.Marks(), marks);
}

// The names become part of the test names, where googletest accepts only letters, digits and
// underscores, and each has to be unique.
INSTANTIATE_TEST_SUITE_P(Presses, MainScreenIgnores,
                         ::testing::Values(IgnoredPress{"AHeroNotOwned", 4, 0},
                                           IgnoredPress{"AHeroAlreadyInTheLineUp", 5, 0},
                                           IgnoredPress{"AnOpenEmptySlot", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainScreen, PressingASlotTakesItsHeroOutLockedOrNot) {
    // A reward put hero 4 into slot 3, locked until level 8.
    MainScreenGame game(7, {1, 2, 4}, {2, -1, -1, 4, -1});
    // Hero 4 counts as in the line-up although its slot is locked: the marks follow the record,
    // not what the slots show.
    EXPECT_EQ(game.Marks(), "-SLSLLLLLL");
    game.PressSlot(0);
    EXPECT_EQ(game.lineUp(), (std::vector<int>{-1, -1, -1, 4, -1}));
    EXPECT_EQ(SavedLineUp(), game.lineUp());
    EXPECT_EQ(game.Slot(0).characterObject, nullptr);
    EXPECT_EQ(game.Shown(), "EEELL");
    EXPECT_EQ(game.Marks(), "--LSLLLLLL");

    game.PressSlot(3);
    EXPECT_EQ(SavedLineUp(), kEmptyLineUp);
    // The string is the same as before the press, because the lock hides whether slot 3 holds a
    // hero; only the record and the marks reveal the change.
    EXPECT_EQ(game.Shown(), "EEELL");
    EXPECT_EQ(game.Marks(), "--L-LLLLLL");
    game.PressHero(4);
    // Hero 4 does not return to slot 3, which is still locked, but takes the first open empty
    // slot.
    EXPECT_EQ(game.lineUp(), (std::vector<int>{4, -1, -1, -1, -1}));
}

TEST(MainScreen, MissingDataShowsWhatExists) {
    // Hero 99 is not in the catalogue: the entry stays, its slot shows a holder without a hero.
    MainScreenGame game(7, {1, 2}, {99, 1, -1, -1, -1});
    // 'H' says only that the holder is active, so slot 0 counts as a hero although no catalogue
    // object stands behind it.
    EXPECT_EQ(game.Shown(), "HHELL");
    EXPECT_EQ(game.Slot(0).characterObject, nullptr);
    EXPECT_EQ(SavedLineUp(), (std::vector<int>{99, 1, -1, -1, -1}));
    // An unknown hero can still be taken out, so an entry the catalogue no longer knows does not
    // block its slot for good.
    game.PressSlot(0);
    EXPECT_EQ(SavedLineUp(), (std::vector<int>{-1, 1, -1, -1, -1}));

    // A catalogue with a hero entry that is no hero, and fewer heroes than slots.
    ItemObjectContainerSO catalogue;
    auto notAHero = std::make_unique<ItemBoosterObjectSO>();
    notAHero->ID = 5;
    // The type says hero but the object is of another class, so the list must check the class as
    // well; the single button expected below belongs to hero 2.
    notAHero->itemType = ItemType::Character;
    const ItemObjectContainerSO& shipped = *DataManager::Instance()->itemObjectContainer;
    auto hero = std::make_unique<CharacterObjectSO>(*shipped.GetItemObject<CharacterObjectSO>(2, ItemType::Character));
    catalogue.container.push_back(std::move(notAHero));
    catalogue.container.push_back(std::move(hero));
    DataManager::Instance()->itemObjectContainer = &catalogue;
    game.run.ui().ShowScreen<UIMainScreen>();  // not kept: built anew from the data
    ASSERT_EQ(game.screen().listButton.size(), 1u);
    EXPECT_EQ(game.Marks(), "-");
    // Slot 0 was emptied by the press above. Slot 1 still holds the entry for hero 1, now as
    // unknown as 99 was, and shows a bare holder.
    EXPECT_EQ(game.Shown(), "EHELL") << "hero 1 is not in this catalogue";
    game.PressHero(2);
    EXPECT_EQ(game.lineUp(), (std::vector<int>{2, 1, -1, -1, -1}));
    // The local catalogue is destroyed before the game, which was declared first, so the manager
    // must not still point at it while the game shuts down.
    DataManager::Instance()->itemObjectContainer = &shipped;
}

TEST(MainScreen, PlayStartsTheStoredLevel) {
    MainScreenGame game(7, {1, 2}, {1, 2, -1, -1, -1});
    // A handle turns false once its object is destroyed, which is how the check after the load can
    // tell that the screen is gone; a plain pointer could not.
    engine::Handle<UIMainScreen> screen = &game.screen();
    Press(game.run.t, *screen->playButton);
    EXPECT_TRUE(game.run.ui().IsLoading());
    game.run.t.StepSeconds(UIManager::kCurtainOpened);
    EXPECT_EQ(game.run.level().currentLevel(), 7);
    EXPECT_FALSE(game.run.level().listTile.empty());
    EXPECT_TRUE(dynamic_cast<UIIngameScreen*>(game.run.ui().CurrentScreen.Get()));
    EXPECT_FALSE(screen) << "not kept: gone once the level shows";
    EXPECT_EQ(game.run.game().currentGameState(), GameState::Playing);
}

// Won at stored level 5, the game goes on to the main screen; its play button starts level 6 with
// cards dealt from the line-up, for that level has no card pool of its own.
TEST(MainScreen, AfterTheFifthLevelTheMainScreenLeadsIntoTheSixth) {
    GameSceneRun run(5);
    run.t.StepSeconds(3);
    run.level().Win();
    // The popup comes only after the win delay; the extra half second gives it time to be there.
    run.t.StepSeconds(LevelController::kWinDelay + 0.5f);
    auto* popup = dynamic_cast<UIWinPopup*>(run.ui().CurrentPopup.Get());
    ASSERT_NE(popup, nullptr);
    // The stored level has already risen with the win, before the popup's button is pressed.
    ASSERT_EQ(DataManager::Level(), 6);
    Press(run.t, *popup->nextButton);
    run.t.StepSeconds(UIManager::kCurtainOpened);

    auto* screen = dynamic_cast<UIMainScreen*>(run.ui().CurrentScreen.Get());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(run.level().listTile.empty());
    EXPECT_EQ(screen->levelText->text(), "Level 6");
    EXPECT_EQ(DataManager::Instance()->userData.lineUpCharacter, (std::vector<int>{1, 2, -1, -1, -1}));
    // The line-up was heroes 1 and 2. Without hero 1, a hand dealt from anything but the current
    // line-up can give itself away by holding another hero.
    Press(run.t, *screen->slots[0]);  // hero 1 leaves the team
    Press(run.t, *screen->playButton);
    run.t.StepSeconds(UIManager::kCurtainOpened);
    // Level 6 opens with a dialogue that has to be tapped away before the hand is looked at.
    testing_support::TapThroughDialogue(run.t);

    EXPECT_EQ(run.level().currentLevel(), 6);
    auto* ingame = dynamic_cast<UIIngameScreen*>(run.ui().CurrentScreen.Get());
    ASSERT_NE(ingame, nullptr);
    const std::vector<const ItemIngameSO*>& hand = ingame->cardPanel->items;
    ASSERT_FALSE(hand.empty());
    for (const ItemIngameSO* card : hand) {
        // The hand may also hold cards that are no heroes, and the line-up says nothing about
        // those.
        if (card->itemType != ItemType::Character) continue;
        EXPECT_EQ(card->ID, 2) << "only the line-up's hero is dealt";
    }
}

}  // namespace
