// A played stretch of a level, as a player with a mouse would play it: two equal heroes come in
// from the card row (through the same calls the row makes), one is moved to another tile and the
// other is dropped onto it, which merges them; a tap on the merged hero shows its information.
// Pictures of the drag, the merged hero and its information are written to the test's temporary
// folder for a look.
#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Scripts/Character/Character.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/UI/Popup/UICharacterInfoPopup.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "app/ProgramRun.h"
#include "engine/core/Runtime.h"
#include "support/DialogueTaps.h"

namespace {

struct PlayedLevel : testing_support::ProgramRun {
    PlayedLevel() : ProgramRun("gridcharge-placement", 2) {  // from the second level on, the trash can is out
        Frames(180);  // past the splash: the level is built and ready
        TapThroughDialogue();
    }

    void TapThroughDialogue() {
        glm::vec2 middle = glm::vec2(runtime.ScreenSize()) / 2.0f;
        for (int tap = 0; tap < 100 && testing_support::ShownDialoguePopup(); ++tap) {
            Pointer(engine::PointerEvent::Type::Down, middle);
            Pointer(engine::PointerEvent::Type::Up, middle);
        }
        Frames(30);  // its closing
    }

    void Pointer(engine::PointerEvent::Type type, glm::vec2 screen) {
        runtime.input().Schedule(runtime.clock().frameCount + 1, engine::PointerEvent{type, 0, screen});
        Frames(1);
    }
    // A glide of the held pointer, a little each frame.
    void Glide(glm::vec2 from, glm::vec2 to, int frames) {
        for (int i = 1; i <= frames; ++i)
            Pointer(engine::PointerEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / frames));
    }
    void DragOnBoard(glm::ivec2 from, glm::ivec2 to) {
        Pointer(engine::PointerEvent::Type::Down, ScreenOf(from));
        Glide(ScreenOf(from), ScreenOf(to), 20);
        Frames(5);
        Pointer(engine::PointerEvent::Type::Up, ScreenOf(to));
    }
    // What a card does when pressed: a fresh level-1 hero handed to placement, initialised once
    // its drop succeeds; then the player drags it from the card to a tile.
    void BuyHero(int id, glm::ivec2 to) {
        const auto& definition = *data.itemObjectContainer.GetItemObject<CharacterObjectSO>(id, ItemType::Character);
        glm::vec2 card{runtime.ScreenSize().x * 0.3f, 90};
        Pointer(engine::PointerEvent::Type::Down, card);
        auto* hero = engine::Instantiate(*runtime.resources().Load(definition.character))->GetComponent<Character>();
        hero->level = 1;
        hero->characterID = id;
        level().SelectPlacementObject(hero, [hero = engine::Handle<Character>(hero), &definition](bool placed) {
            if (placed && hero) hero->Initialize(definition);
        });
        Glide(card, ScreenOf(to), 30);
        Pointer(engine::PointerEvent::Type::Up, ScreenOf(to));
    }
    // The free cells of the board, in tile order.
    std::vector<glm::ivec2> FreeCells() {
        std::vector<glm::ivec2> cells;
        for (const auto& tile : level().listTile)
            if (tile->IsEmpty()) cells.push_back(glm::ivec2(tile->transform().position()));
        return cells;
    }
    glm::ivec2 FreeCellNearestTheCentre() {
        glm::vec2 centre(level().sizeX * 0.5f - 0.5f, level().sizeY * 0.5f - 0.5f);
        std::vector<glm::ivec2> cells = FreeCells();
        return *std::min_element(cells.begin(), cells.end(), [&](glm::ivec2 a, glm::ivec2 b) {
            return glm::length(glm::vec2(a) - centre) < glm::length(glm::vec2(b) - centre);
        });
    }
};

}  // namespace

TEST(PlacementRun, TwoHeroesBoughtOneMovedAndBothMerged) {
    PlayedLevel play;
    ASSERT_FALSE(play.font.empty());
    std::vector<glm::ivec2> free = play.FreeCells();
    ASSERT_GE(free.size(), 3u);
    glm::ivec2 first = free.front(), second = free.back(), moveTo = play.FreeCellNearestTheCentre();

    play.BuyHero(1, first);
    play.BuyHero(1, second);
    Character* moved = play.HeroOn(first);
    ASSERT_NE(moved, nullptr);
    ASSERT_NE(play.HeroOn(second), nullptr);

    // Lifted and carried halfway: the trash can offers its price while the hero hangs in the air.
    glm::vec2 from = play.ScreenOf(first), to = play.ScreenOf(moveTo), halfway = (from + to) * 0.5f;
    play.Pointer(engine::PointerEvent::Type::Down, from);
    play.Glide(from, halfway, 10);
    EXPECT_EQ(play.level().currentObject.Get(), moved);
    EXPECT_TRUE(play.level().ingameScreen->trashCan->textHolder->activeSelf());
    std::string dragging = play.Picture("dragging.png");
    play.Glide(halfway, to, 10);
    play.Frames(5);
    play.Pointer(engine::PointerEvent::Type::Up, play.ScreenOf(moveTo));
    EXPECT_EQ(play.HeroOn(moveTo), moved);
    EXPECT_EQ(play.HeroOn(first), nullptr);

    play.DragOnBoard(second, moveTo);
    play.Frames(30);
    Character* merged = play.HeroOn(moveTo);
    ASSERT_EQ(merged, moved);
    EXPECT_EQ(merged->level, 2);
    EXPECT_EQ(merged->levelDisplay->spriteRenderer->sprite, merged->levelDisplay->lvSprs[1]);
    EXPECT_EQ(play.HeroOn(second), nullptr);
    EXPECT_EQ(play.runtime.scene().FindAll<Character>().size(), 1u);
    std::string mergedPicture = play.Picture("merged.png");

    // A quick tap on the merged hero shows what it is.
    play.Pointer(engine::PointerEvent::Type::Down, play.ScreenOf(moveTo));
    play.Pointer(engine::PointerEvent::Type::Up, play.ScreenOf(moveTo));
    play.Frames(10);
    auto popups = play.runtime.scene().FindAll<UICharacterInfoPopup>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->nameText->text(), merged->characterObject->itemName);
    EXPECT_EQ(popups[0]->costText->text(), "10");
    EXPECT_EQ(play.HeroOn(moveTo), merged);
    std::string infoPicture = play.Picture("info.png");

    testing_support::ProgramRun::ExpectPictures({dragging, mergedPicture, infoPicture});
}
