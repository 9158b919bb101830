// Fingers on a touch screen, through the window's event translation, moving pieces as the mouse
// does.
#include <optional>

#include <gtest/gtest.h>

#include "Scripts/Character/Character.h"
#include "engine/backend/sdl/EventTranslator.h"
#include "support/HudScene.h"

using testing_support::HudScene;
using testing_support::ScreenCentreOf;

namespace {

// Board cells two apart in one row, so a slide between them passes over cell (1, 0).
const glm::ivec2 kFrom{0, 0};
const glm::ivec2 kTo{2, 0};

struct TouchPlacement : ::testing::Test {
    HudScene scene;
    engine::sdl::EventTranslator translator;

    // Queues what the window would make of a finger event at a screen point, for the next frame.
    void Finger(Uint32 type, SDL_FingerID finger, glm::vec2 screen) {
        // Both the divisor below and the two sizes in the pointer space come from this one value,
        // so the normalised position turns back into the same screen point.
        glm::vec2 size(scene.runtime().ScreenSize());
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        // SDL gives finger positions as fractions of the window, not pixels: on a screen 960 high,
        // y = 240 from the bottom becomes 1 - 0.25 = 0.75 from the top.
        e.tfinger.x = screen.x / size.x;
        e.tfinger.y = 1 - screen.y / size.y;  // SDL counts from the top
        engine::sdl::PointerSpace space{glm::ivec2(size), glm::ivec2(size)};
        // The translator may answer with no event, and then nothing is queued. An event that is
        // queued takes effect only when the next Step runs its frame.
        if (std::optional<engine::PointerEvent> pointer = translator.TranslatePointer(e, space))
            scene.runtime().input().Schedule(scene.runtime().clock().frameCount + 1, *pointer);
    }
    void Step() { scene.run.t.Step(); }
    // One finger: down at from, a slide over some frames, up at to.
    void Slide(SDL_FingerID finger, glm::vec2 from, glm::vec2 to) {
        Finger(SDL_FINGERDOWN, finger, from);
        Step();
        for (int i = 1; i <= 4; ++i) {
            // The float divisor gives stops at 0.25, 0.5, 0.75 and 1 of the way; an integer
            // division would hold the finger at the start until the last step.
            Finger(SDL_FINGERMOTION, finger, from + (to - from) * (i / 4.0f));
            Step();
        }
        // The finger rests at its goal for ten frames, so it lifts from a standstill.
        scene.run.t.Step(10);
        Finger(SDL_FINGERUP, finger, to);
        Step();
    }
};

TEST_F(TouchPlacement, AFingerMovesAPieceAcrossTheBoard) {
    Character* hero = scene.PlaceHero(kFrom, 1);
    Slide(1, scene.Cell(kFrom), scene.Cell(kTo));
    EXPECT_EQ(scene.CellOf(hero), kTo);
    EXPECT_FALSE(scene.level().currentObject);
}

TEST_F(TouchPlacement, AFingerOnACardCarriesItsPieceToTheTileWhereItLifts) {
    scene.SetGold(100);
    scene.Deal({scene.Hero(1), scene.Hero(2), scene.Hero(3)});
    glm::vec2 card = ScreenCentreOf(*scene.Card(0).holder->GetComponent<engine::RectTransform>());
    Slide(1, card, scene.Cell(kTo));
    // The cast gives null when the tile holds nothing or something other than a character, so the
    // assertion has to come before the fields are read.
    auto* placed = dynamic_cast<Character*>(scene.level().GetTileObject({kTo.x, kTo.y})->GetSelectable());
    ASSERT_NE(placed, nullptr) << "the drag followed the finger, not the mouse";
    EXPECT_EQ(placed->characterID, 1);
    EXPECT_EQ(scene.gold(), 100 - scene.Hero(1)->price);
}

TEST_F(TouchPlacement, ASecondFingerDuringADragNeitherDropsNorMovesThePiece) {
    Character* hero = scene.PlaceHero(kFrom, 1);
    Finger(SDL_FINGERDOWN, 1, scene.Cell(kFrom));
    Step();
    Finger(SDL_FINGERMOTION, 1, scene.Cell({1, 0}));
    // Queued for the same frame as the first finger's move, so both fingers' events are handled
    // together.
    Finger(SDL_FINGERDOWN, 2, scene.Cell({1, 2}));
    Step();
    Finger(SDL_FINGERUP, 2, scene.Cell({1, 2}));
    Step();
    // Checked before the first finger moves on: if the second finger's lift had counted as a drop,
    // the hand would be empty here.
    EXPECT_EQ(scene.level().currentObject.Get(), hero) << "still in the first finger's hand";
    Finger(SDL_FINGERMOTION, 1, scene.Cell(kTo));
    Step();
    Finger(SDL_FINGERUP, 1, scene.Cell(kTo));
    Step();
    EXPECT_EQ(scene.CellOf(hero), kTo);
}

}  // namespace
