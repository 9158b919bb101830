#pragma once
// A board of the game's scene with real heroes and connector parts, driven by the pointer as a
// player would: presses, moves and releases in screen pixels, one frame each.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Character/Character.h"
#include "Scripts/ConnectorPart.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/DataManager.h"
#include "engine/core/Camera.h"
#include "support/BoardScene.h"

namespace testing_support {

struct PlacementScene : BoardScene {
    int boardChanges = 0;
    engine::Event<>::Connection changes;

    engine::Runtime& runtime() { return run.t.runtime; }
    const GameData& data() { return ShippedData(); }

    // A 4 x 3 board with one tower on its top right cell, sending its line left along the top row.
    void BuildBoard(int storedLevel = 2) {
        DataManager::SetLevel(storedLevel);
        Build(4, 3, {{Coordinate(3, 2), {EDirection::LEFT}}});
        changes = level().OnBoardChanged.Connect([this] { ++boardChanges; });
        run.t.Step(70);  // the camera's framing has settled
    }

    const CharacterObjectSO& HeroDefinition(int id) {
        return *data().itemObjectContainer.GetItemObject<CharacterObjectSO>(id, ItemType::Character);
    }
    const ConnectorObjectSO& ConnectorDefinition(int id) {
        return *data().itemObjectContainer.GetItemObject<ConnectorObjectSO>(id, ItemType::Connector);
    }
    // A hero as the card row makes it for a drag: level 1 and its ID, not initialised yet.
    Character* NewHero(int id) {
        auto* hero = engine::Instantiate(*runtime().resources().Load(HeroDefinition(id).character))
                         ->GetComponent<Character>();
        hero->level = 1;
        hero->characterID = id;
        return hero;
    }
    ConnectorPart* NewConnector(int id) {
        auto* part = engine::Instantiate(*runtime().resources().Load(ConnectorDefinition(id).connector))
                         ->GetComponent<ConnectorPart>();
        part->level = 1;
        part->ID = id;
        return part;
    }
    // Placed pieces, initialised as after their first drop and raised to pieceLevel.
    Character* PlaceHero(glm::ivec2 cell, int id, int pieceLevel = 1) {
        Character* hero = NewHero(id);
        hero->Initialize(HeroDefinition(id));
        for (int l = 1; l < pieceLevel; ++l) hero->LevelUp();
        Tile(cell.x, cell.y).SetObject(hero);
        return hero;
    }
    ConnectorPart* PlaceConnector(glm::ivec2 cell, int id, int pieceLevel = 1) {
        ConnectorPart* part = NewConnector(id);
        part->Initialize(ConnectorDefinition(id));
        for (int l = 1; l < pieceLevel; ++l) part->LevelUp();
        Tile(cell.x, cell.y).SetObject(part);
        return part;
    }

    // The cell whose tile holds the piece, or none.
    std::optional<glm::ivec2> CellOf(ISelectableObject* piece) {
        for (const auto& tile : level().listTile)
            if (tile && piece && tile->GetSelectable() == piece) return glm::ivec2(tile->transform().position());
        return std::nullopt;
    }

    glm::vec2 ScreenOf(glm::vec2 world) {
        return engine::Camera::main()->WorldToScreenPoint(glm::vec3(world, 0), runtime().ScreenSize());
    }
    void Send(engine::PointerEvent::Type type, glm::vec2 screen) {
        runtime().input().Schedule(runtime().clock().frameCount + 1, engine::PointerEvent{type, 0, screen});
    }
    // Each of these takes one frame; the points are in screen pixels.
    void Press(glm::vec2 screen) {
        Send(engine::PointerEvent::Type::Down, screen);
        run.t.Step();
    }
    void MoveTo(glm::vec2 screen) {
        Send(engine::PointerEvent::Type::Move, screen);
        run.t.Step();
    }
    void Release(glm::vec2 screen) {
        Send(engine::PointerEvent::Type::Up, screen);
        run.t.Step();
    }
    // Pressed and released within one frame.
    void Click(glm::vec2 screen) {
        Send(engine::PointerEvent::Type::Down, screen);
        Send(engine::PointerEvent::Type::Up, screen);
        run.t.Step();
    }
    // Press at from, a move a frame to to, held until `frames` frames have passed since the
    // press, and released there.
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 20) {
        Press(from);
        MoveTo(to);
        run.t.Step(frames - 2);
        Release(to);
    }
};

}  // namespace testing_support
