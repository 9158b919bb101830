#pragma once
// The whole game played as a player would: it starts on the stored level, heroes come in through
// placement's SelectPlacementObject as the card row hands them over and are dragged onto their
// tiles with the pointer, each wave is started by a tap on the fight button, and a power-card
// choice is answered with a tap on its first card. Device-log lines are kept.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Character/Character.h"
#include "Scripts/ConnectorPart.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/UI/Screen/UICardDisplay.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "support/DialogueTaps.h"
#include "support/GameSceneRun.h"
#include "support/Pointer.h"
#include "support/PowerCardChoice.h"

namespace testing_support {

struct PlayedGame {
    // Past the splash, with the level built and announced.
    static constexpr float kStartUpSeconds = 3;

    std::vector<std::string> lines;
    GameSceneRun run;

    explicit PlayedGame(int storedLevel = 1) : run(storedLevel) {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        run.t.StepSeconds(kStartUpSeconds);
        TapThroughDialogue(run.t);
    }
    ~PlayedGame() { engine::Log::ResetSink(); }

    engine::Runtime& runtime() { return run.t.runtime; }
    LevelController& level() { return run.level(); }
    UIIngameScreen& screen() { return *level().ingameScreen; }
    int Count(const std::string& text) const {
        int count = 0;
        for (const auto& line : lines) count += line == text;
        return count;
    }

    void Frames(int count) { run.t.Step(count); }
    // Steps until done() holds, at most seconds long; whether it came. A power-card choice that
    // opens on the way is answered.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            if (done()) return true;
            UIPowerCardPopup* choice = ShownPowerCardPopup();
            if (choice && !choice->IsClick) ChooseCard(run.t);
            else if (!TapThroughDialogue(run.t)) Frames(1);
        }
        return done();
    }

    void Pointer(engine::PointerEvent::Type type, glm::vec2 screen) { PointerAt(run.t, type, screen); }
    void Tap(glm::vec2 screen) { TapAt(run.t, screen); }
    glm::vec2 ScreenOf(Coordinate cell) {
        return engine::Camera::main()->WorldToScreenPoint(glm::vec3(cell.x, cell.y, 0), runtime().ScreenSize());
    }
    glm::vec2 FightButtonCentre() { return ScreenCentreOf(*screen().fightButton); }
    bool FightButtonShown() { return screen().fightButton->gameObject().activeInHierarchy(); }
    // A power-card choice still open from the wave before is answered, and closed, first.
    void PressFight() {
        StepUntil([] { return !UIManager::Instance()->CurrentPopup; }, 5);
        Tap(FightButtonCentre());
    }

    // A level-1 hero handed to placement, as a pressed card hands it over (initialised once its
    // drop succeeds), then carried by the pointer from the card row to the cell.
    void BringHero(int id, Coordinate cell) {
        BringPiece(*DataManager::Instance()->itemObjectContainer->GetItemObject<CharacterObjectSO>(id, ItemType::Character),
                   cell);
    }
    // The same for any card's piece, hero or connector part; whether its drop placed or merged it.
    bool BringPiece(const ItemIngameSO& definition, Coordinate cell) {
        glm::vec2 card{runtime().ScreenSize().x * 0.25f, 60};
        Pointer(engine::PointerEvent::Type::Down, card);
        ISelectableObject* piece = nullptr;
        std::function<void()> initialize;
        if (const auto* hero = dynamic_cast<const CharacterObjectSO*>(&definition)) {
            auto* character = engine::Instantiate(*runtime().resources().Load(hero->character))->GetComponent<Character>();
            character->level = 1;
            character->characterID = hero->ID;
            piece = character;
            initialize = [character = engine::Handle<Character>(character), hero] {
                if (character) character->Initialize(*hero);
            };
        } else {
            const auto& connector = dynamic_cast<const ConnectorObjectSO&>(definition);
            auto* part = engine::Instantiate(*runtime().resources().Load(connector.connector))->GetComponent<ConnectorPart>();
            piece = part;
            initialize = [part = engine::Handle<ConnectorPart>(part), &connector] {
                if (part) part->Initialize(connector);
            };
        }
        bool placed = false;
        level().SelectPlacementObject(piece, [&placed, initialize](bool done) {
            placed = done;
            if (done) initialize();
        });
        glm::vec2 to = ScreenOf(cell);
        for (int i = 1; i <= 10; ++i) Pointer(engine::PointerEvent::Type::Move, card + (to - card) * (i / 10.0f));
        Pointer(engine::PointerEvent::Type::Up, to);
        return placed;
    }
    // The card at index of the row dragged from its face onto the cell, as a player buys it.
    void BuyCard(size_t index, Coordinate cell) {
        UICardDisplay& card = *screen().cardPanel->listCard.at(index);
        DragAlong(run.t, ScreenCentreOf(*card.holder->GetComponent<engine::RectTransform>()), ScreenOf(cell));
    }
    Character* HeroOn(Coordinate cell) {
        TileObject* tile = level().GetTileObject(cell);
        return tile ? dynamic_cast<Character*>(tile->GetSelectable()) : nullptr;
    }
};

}  // namespace testing_support
