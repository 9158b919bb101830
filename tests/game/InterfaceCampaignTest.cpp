// The first five levels played through the interface alone, as a new player plays them: the
// player reads the gold, the cards and the popups off the screen, remembers what it put where, and
// acts only with taps and drags of the pointer.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Character/Character.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/UI/Popup/UILosePopup.h"
#include "Scripts/UI/Popup/UIPowerCardItem.h"
#include "Scripts/UI/Popup/UIWinPopup.h"
#include "Scripts/UI/Screen/UICardDisplay.h"
#include "Scripts/UI/Screen/UICardPanel.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "Scripts/UI/Screen/UIMainScreen.h"
#include "engine/core/Camera.h"
#include "support/DialogueTaps.h"
#include "support/GameSceneRun.h"
#include "support/Pointer.h"

using testing_support::DragAlong;
using testing_support::GameSceneRun;
using testing_support::Press;
using testing_support::ScreenCentreOf;
using testing_support::TapThroughDialogue;

namespace {

// A level as the player sees it: the cells along its power tower's lines where heroes go, nearest
// the enemies first, and the connector parts worth buying with where they turn a line.
struct LevelPlan {
    int level;
    std::vector<Coordinate> heroCells;
    std::map<int, Coordinate> connectorCells;  // by connector id
};

const LevelPlan kPlans[] = {
    // The tower on (0, 2) fires right along the row; the lesson's corner on (2, 2) turns it up
    // into (2, 3), where the lesson's first hero goes.
    {1, {{2, 3}, {1, 2}}, {{3, {2, 2}}}},
    // The tower on (1, 0) fires up the column.
    {2, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}, {}},
    // The tower on (0, 0) fires right and up; enemies come from the top, where a T turns the
    // column's line along the top row.
    {3, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {0, 3}, {0, 2}}, {{8, {0, 4}}}},
    // The tower on (2, 2) fires up and down the middle column; enemies come from the top and the
    // left.
    {4, {{2, 4}, {2, 3}, {2, 1}, {2, 0}}, {}},
    // The tower on (0, 0) fires up the left column, the one on (4, 5) down the right one; enemies
    // come from the top and the right.
    {5, {{0, 5}, {4, 4}, {0, 4}, {4, 3}, {0, 3}, {4, 2}, {0, 2}, {4, 1}}, {}},
};

// Levels in a row from a stored level: the lesson and the two after it, and the two that lead to
// the main screen.
struct Stretch {
    const char* name;
    int firstLevel;
    int lastLevel;
};

class InterfaceCampaign : public ::testing::TestWithParam<Stretch> {
protected:
    // The gold label counts to a new value over a second.
    static constexpr float kGoldCountSeconds = 1.1f;

    template <class T>
    T* Visible() {
        for (T* view : run.t.scene().FindAll<T>())
            if (view->gameObject().activeInHierarchy()) return view;
        return nullptr;
    }
    UIIngameScreen* Screen() { return Visible<UIIngameScreen>(); }
    int GoldShown() { return std::stoi(Screen()->goldText->text()); }
    // Between waves with nothing covering the screen (the first level's lesson hides the fight
    // button until its cards are bought).
    bool Preparing() {
        return Screen() && LevelController::levelState() == ELevelState::Prepare && !run.ui().IsLoading() &&
               !run.ui().CurrentPopup;
    }
    // Past the splash, or the curtain and the next level's build (from the main screen, after its
    // play button).
    bool StepUntilPreparing() {
        for (int second = 0; second < 10 && !Preparing(); ++second) {
            if (UIMainScreen* main = Visible<UIMainScreen>()) Press(run.t, *main->playButton);
            TapThroughDialogue(run.t);
            run.t.StepSeconds(1);
        }
        return Preparing();
    }
    glm::vec2 ScreenOf(Coordinate cell) {
        return engine::Camera::main()->WorldToScreenPoint(glm::vec3(cell.x, cell.y, 0), run.t.runtime.ScreenSize());
    }

    // The level a hero's badge shows (a power card may have raised it).
    int BadgeOn(Coordinate cell) {
        TileObject* tile = run.level().GetTileObject(cell);
        auto* hero = tile ? dynamic_cast<Character*>(tile->GetSelectable()) : nullptr;
        return hero ? hero->level : 0;
    }
    // Where the card's piece goes: onto an equal level-1 hero to merge, else the first free cell.
    std::optional<Coordinate> CellFor(const ItemIngameSO& piece, const LevelPlan& plan) {
        if (piece.itemType == ItemType::Connector) {
            auto planned = plan.connectorCells.find(piece.ID);
            if (planned == plan.connectorCells.end() || placed_.count(Key(planned->second))) return std::nullopt;
            return planned->second;
        }
        for (Coordinate cell : plan.heroCells)
            if (auto it = placed_.find(Key(cell)); it != placed_.end() && it->second.first == piece.ID && BadgeOn(cell) == 1)
                return cell;
        for (Coordinate cell : plan.heroCells)
            if (!placed_.count(Key(cell))) return cell;
        return std::nullopt;
    }
    // Buys what the plan has a place for, as long as the gold lasts; a merge raises the hero.
    void BuyCards(const LevelPlan& plan) {
        for (bool bought = true; bought;) {
            bought = false;
            for (const auto& card : Screen()->cardPanel->listCard) {
                if (!card->gameObject().activeInHierarchy() || !card->holder->activeInHierarchy()) continue;
                std::optional<Coordinate> cell = CellFor(*card->itemObject, plan);
                if (!cell || card->price > GoldShown()) continue;
                int id = card->itemObject->ID, gold = GoldShown(), price = card->price;
                bool hero = card->itemObject->itemType == ItemType::Character;
                DragAlong(run.t, ScreenCentreOf(*card->holder->GetComponent<engine::RectTransform>()), ScreenOf(*cell));
                run.t.StepSeconds(kGoldCountSeconds);
                ASSERT_EQ(GoldShown(), gold - price) << "the drop on (" << cell->x << ", " << cell->y << ") failed";
                auto& held = placed_[Key(*cell)];
                held = hero && held.first == id ? std::pair(id, held.second + 1) : std::pair(id, 1);
                bought = true;
                break;  // the row may have been dealt anew
            }
        }
    }

    // Plays the level on screen until its win popup is pressed on; false on a loss or no end.
    bool PlayLevel(const LevelPlan& plan) {
        placed_.clear();
        constexpr int kLongestLevelFrames = 64 * 600;
        for (int frame = 0; frame < kLongestLevelFrames; frame += 16) {
            if (UIWinPopup* win = Visible<UIWinPopup>(); win && win->isShowing()) {
                run.t.StepSeconds(0.5f);  // its opening
                Press(run.t, *win->nextButton);
                return true;
            }
            if (Visible<UILosePopup>()) return false;
            if (Visible<UIPowerCardItem>()) {
                run.t.StepSeconds(0.5f);  // its opening; a closing one is gone by then
                if (UIPowerCardItem* card = Visible<UIPowerCardItem>()) Press(run.t, *card->selectButton);
            } else if (TapThroughDialogue(run.t)) {
                continue;
            } else if (Preparing()) {
                run.t.StepSeconds(1.5f);  // the camera settles back over the board
                if (!Preparing()) continue;  // a dialogue opened meanwhile
                BuyCards(plan);
                if (HasFailure()) return false;
                Press(run.t, *Screen()->fightButton);
            }
            run.t.Step(16);
        }
        return false;
    }

    GameSceneRun run{GetParam().firstLevel};

private:
    static std::pair<int, int> Key(Coordinate cell) { return {cell.x, cell.y}; }
    // By cell: the hero's or connector part's id, and its level.
    std::map<std::pair<int, int>, std::pair<int, int>> placed_;
};

// Once level 5 is stored, a level's end leads to the main screen, whose play button starts the
// next level; before that the game goes straight on.
TEST_P(InterfaceCampaign, EveryLevelIsWonOnScreenAndTheGameGoesOn) {
    const Stretch& stretch = GetParam();
    for (const LevelPlan& plan : kPlans) {
        if (plan.level < stretch.firstLevel || plan.level > stretch.lastLevel) continue;
        SCOPED_TRACE("level " + std::to_string(plan.level));
        ASSERT_TRUE(StepUntilPreparing()) << "the level never came up";
        ASSERT_EQ(DataManager::Level(), plan.level);
        EXPECT_TRUE(Screen()->waveText->text().starts_with("Wave 1/")) << Screen()->waveText->text();
        ASSERT_TRUE(PlayLevel(plan));
        EXPECT_EQ(DataManager::Level(), plan.level + 1);
    }
    run.t.StepSeconds(3);  // the curtain
    bool toMainScreen = DataManager::Level() >= 5;
    EXPECT_EQ(Visible<UIMainScreen>() != nullptr, toMainScreen);
    EXPECT_EQ(Screen() != nullptr, !toMainScreen);
}

INSTANTIATE_TEST_SUITE_P(Stretches, InterfaceCampaign,
                         ::testing::Values(Stretch{"ANewPlayerWinsTheLessonAndTheNextTwoLevels", 1, 3},
                                           Stretch{"LevelsFourAndFiveLeadToTheMainScreen", 4, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
