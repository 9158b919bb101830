/*
 * Registers the board's templates as builder functions that fill an empty root object with sprites
 * and components. The sprites of each kind are made once, at registration, and held in a look that
 * its builders share, so making another piece creates objects but no new sprites. Connector paths
 * are parsed at registration too, so a malformed one throws there and not when a piece is made.
 * The kPorts table serves both ends of that path: ConnectorPorts turns letters into directions
 * with it, and BuildConnector turns directions into arms.
 */
#include "Scene/BoardTemplates.h"

#include <algorithm>
#include <array>

#include "Scene/Palette.h"
#include "Scene/SortingOrders.h"
#include "Scene/SpriteParts.h"
#include "Scripts/Common/PieceTemplateData.h"
#include "Scripts/ConnectorPart.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/LevelDisplay.h"
#include "Scripts/PowerBall.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEffect.h"

using engine::GameObject;
using engine::LookShape;
using engine::MakeSprite;
using engine::SpritePtr;

namespace {

// ---- Tile: a soft teal square a little smaller than its cell, with a gold sparkle for a bonus.

void BuildTile(GameObject& root, const SpritePtr& face) {
    // The face is drawn by a renderer on the root itself, while the sparkle sits on a child so
    // that it can be switched on and off alone.
    auto* tile = root.AddComponent<TileObject>();
    tile->sprite = root.AddComponentWith<engine::SpriteRenderer>([&](engine::SpriteRenderer& renderer) {
        renderer.sprite = face;
        renderer.sortingOrder = sorting::Board;
    });
    GameObject* fxObject = root.scene().CreateGameObject("Fx", &root);
    // Switched off before the effect is added, so a new tile shows no sparkle. The tile keeps a
    // pointer to the effect component, not to this object.
    fxObject->SetActive(false);
    tile->fx = fxObject->AddComponentWith<engine::ParticleEffect>([](engine::ParticleEffect& fx) {
        fx.loop = true;
        fx.startLifetime = 1.2f;
        fx.color = palette::PowerHot;
        fx.startSize = 0.24f;
        fx.radius = 0.4f;
        fx.count = 10;
        fx.sortingOrder = sorting::TileEffect;
    });
}

// ---- Walls: the same stone block for every index, since the frame uses several indexes in two
// roles (a corner and an edge); a darker base peeking out below the face reads as a bevel.

struct WallLook {
    // The base fills the whole 1 x 1 cell, so neighbouring wall blocks join without a gap.
    SpritePtr base = MakeSprite({.size = {1, 1}, .color = palette::StoneShadow});
    SpritePtr face = MakeSprite({.shape = LookShape::RoundedSquare, .size = {0.9f, 0.88f}, .color = palette::Stone});
};

void BuildWall(GameObject& root, const WallLook& look) {
    AddSprite(root, "Base", look.base, {0, 0}, sorting::Board);
    // Raised by 0.03, the 0.88 high face spans -0.41 to 0.47. That leaves 0.09 of the base showing
    // below, 0.03 above and 0.05 at each side, which makes the block look lit from above.
    AddSprite(root, "Face", look.face, {0, 0.03f}, sorting::Board + 1);
}

// ---- Level badge: a coloured disc with the level number in the cell's upper left, and a thin
// charge bar along the bottom of the cell, hidden until a hero shows its charge.

struct BadgeLook {
    // Ordered by level from index 0, so levels[0] is the badge for level 1.
    std::vector<SpritePtr> levels;
    // The track is larger than the bar by 0.04 both ways, which leaves a rim of 0.02 all round the
    // bar.
    SpritePtr track = MakeSprite({.size = {0.7f, 0.11f}, .color = palette::Ink});
    SpritePtr bar = MakeSprite({.size = {0.66f, 0.07f}, .color = palette::Power});

    BadgeLook() {
        // Only the first entry spells out std::pair; the list takes its element type from it, and
        // the other braces convert to that type.
        for (auto [glyph, colour] : {std::pair{"1", palette::Level1}, {"2", palette::Level2}, {"3", palette::Level3}})
            levels.push_back(MakeSprite({.shape = LookShape::Circle,
                                         .size = {0.3f, 0.3f},
                                         .color = colour,
                                         .outlineColor = palette::Ink,
                                         .outlineWidth = 0.025f,
                                         .glyph = glyph,
                                         .glyphColor = palette::Ink,
                                         .glyphHeight = 0.72f}));
    }
};

void BuildLevelDisplay(GameObject& root, const BadgeLook& look) {
    auto* display = root.AddComponent<LevelDisplay>();
    display->lvSprs = look.levels;
    // A new badge starts at level 1, and the display gets the whole list of sprites along with the
    // renderer that shows them.
    display->spriteRenderer = AddSprite(root, "Level", look.levels[0], {-0.3f, 0.3f}, sorting::Badge);
    engine::SpriteRenderer* bar = AddSprite(root, "Fill", look.bar, {0, -0.41f}, sorting::Badge + 1);
    bar->fillAmount = 0;
    // The track is a child of the bar, so the single SetActive call below hides both, and showing
    // the bar brings both back. Its lower sorting order keeps it behind the bar despite being the
    // child.
    AddSprite(bar->gameObject(), "Track", look.track, {0, 0}, sorting::Badge);
    bar->gameObject().SetActive(false);
    display->fill = bar;
}

// ---- Power ball: a glowing orb per power level, each larger and brighter than the one before.

struct BallLook {
    struct Level {
        SpritePtr glow, core;
    };
    // One entry per power level, weakest first. BuildPowerBall follows this order, so entry 0 is
    // the look a new ball starts with.
    std::array<Level, 3> levels{{
        {MakeSprite({.shape = LookShape::Circle, .size = {0.34f, 0.34f}, .color = palette::Power.WithAlpha(0.3f)}),
         MakeSprite({.shape = LookShape::Circle, .size = {0.18f, 0.18f}, .color = palette::PowerPale})},
        {MakeSprite({.shape = LookShape::Circle, .size = {0.44f, 0.44f}, .color = palette::PowerDeep.WithAlpha(0.38f)}),
         MakeSprite({.shape = LookShape::Circle, .size = {0.24f, 0.24f}, .color = palette::Power})},
        {MakeSprite({.shape = LookShape::Circle, .size = {0.56f, 0.56f}, .color = palette::Power.WithAlpha(0.45f)}),
         MakeSprite({.shape = LookShape::Circle,
                     .size = {0.3f, 0.3f},
                     .color = palette::PowerHot,
                     .outlineColor = palette::Power,
                     .outlineWidth = 0.03f})},
    }};
};

void BuildPowerBall(GameObject& root, const BallLook& look) {
    auto* ball = root.AddComponent<PowerBall>();
    // Builds the objects for all levels up front and leaves only the first active, so showing
    // another level is a matter of switching objects. ball->levels keeps the order of the look:
    // index 0 is "Level1" and index 2 is "Level3".
    for (size_t i = 0; i < look.levels.size(); ++i) {
        GameObject* level = root.scene().CreateGameObject("Level" + std::to_string(i + 1), &root);
        AddSprite(*level, "Glow", look.levels[i].glow, {0, 0}, sorting::PowerBall);
        AddSprite(*level, "Core", look.levels[i].core, {0, 0}, sorting::PowerBall + 1);
        level->SetActive(i == 0);
        ball->levels.push_back(level);
    }
}

// ---- Connector parts: a dark plate with a gold conduit from the centre to each open side, so
// the player sees where the power goes; arms reach the cell's edge to meet their neighbours'.

struct ConnectorLook {
    SpritePtr plate = MakeSprite({.shape = LookShape::RoundedSquare,
                                  .size = {0.8f, 0.8f},
                                  .color = palette::Plate,
                                  .outlineColor = palette::PlateRim,
                                  .outlineWidth = 0.03f});
    SpritePtr upright = MakeSprite(Arm({0.2f, 0.5f}));
    SpritePtr across = MakeSprite(Arm({0.5f, 0.2f}));
    SpritePtr hub = MakeSprite({.shape = LookShape::Circle,
                                .size = {0.38f, 0.38f},
                                .color = palette::Power,
                                .outlineColor = palette::PowerDeep,
                                .outlineWidth = 0.025f});
    SpritePtr socket = MakeSprite({.shape = LookShape::Circle, .size = {0.14f, 0.14f}, .color = palette::PowerHot});

    // Both arms differ only in size, so their colours and outline are kept in one place.
    static engine::Sprite Arm(glm::vec2 size) {
        return {.size = size, .color = palette::Power, .outlineColor = palette::PowerDeep, .outlineWidth = 0.025f};
    }
};

// One side of a cell: its letter in a template path, its direction in the game, and the unit step
// towards it with y pointing up.
struct Port {
    char letter;
    EDirection direction;
    glm::vec2 step;
};
constexpr std::array<Port, 4> kPorts{{
    {'U', EDirection::UP, {0, 1}},
    {'D', EDirection::DOWN, {0, -1}},
    {'L', EDirection::LEFT, {-1, 0}},
    {'R', EDirection::RIGHT, {1, 0}},
}};

const Port& PortOf(EDirection direction) {
    // The result is dereferenced without a check for the end, so the direction must be one that
    // kPorts lists. Directions that come from ConnectorPorts meet this, as they are read from the
    // same table.
    return *std::find_if(kPorts.begin(), kPorts.end(), [&](const Port& p) { return p.direction == direction; });
}

// Takes the ports as already checked: one arm is added for each entry, in the order given. The
// sorting orders climb from plate to arms to hub to socket, so the hub covers the inner ends of
// the arms where they meet.
void BuildConnector(GameObject& root, const std::vector<EDirection>& ports, const ConnectorLook& look) {
    root.AddComponentWith<ConnectorPart>([&](ConnectorPart& part) { part.directions = ports; });
    AddSprite(root, "Plate", look.plate, {0, 0}, sorting::Piece);
    for (EDirection direction : ports) {
        const Port& port = PortOf(direction);
        // A step with no x part points up or down and takes the tall arm; the others take the wide
        // one.
        const SpritePtr& arm = port.step.x == 0 ? look.upright : look.across;
        // An arm is 0.5 long and its centre is 0.25 from the middle, so it runs from the cell's
        // centre to its edge at 0.5. For LEFT the offset is {-0.25, 0}. The plate ends at 0.4, so
        // the last 0.1 of the arm sticks out beyond it.
        AddSprite(root, std::string("Arm_") + port.letter, arm, port.step * 0.25f, sorting::Piece + 1);
    }
    AddSprite(root, "Hub", look.hub, {0, 0}, sorting::Piece + 2);
    AddSprite(root, "Socket", look.socket, {0, 0}, sorting::Piece + 3);
}

}  // namespace

// The index is not checked against kWallTemplateCount; only 0 to 12 name templates registered
// below.
std::string WallTemplatePath(int index) { return "Board/Wall_" + std::to_string(index); }

std::vector<EDirection> ConnectorPorts(std::string_view connectorPath) {
    // Always throws, and the code below depends on that: after a failed check it goes on to use
    // values that would not be valid.
    auto fail = [&](const std::string& why) {
        throw DataError("connector template \"" + std::string(connectorPath) + "\": " + why);
    };
    size_t underscore = connectorPath.find_last_of('_');
    // The npos test is needed as well as the length test, because npos + 1 wraps to 0 and the
    // whole path would then be read as port letters.
    if (underscore == std::string_view::npos || underscore + 1 == connectorPath.size())
        fail("the name spells no port after '_'");
    std::vector<EDirection> ports;
    // Letters are matched exactly, so a lower-case one is rejected. For "Connectors/Connector_LU"
    // the last '_' is at 20, the letters are "LU" and the result is LEFT, UP; an ending of "LUL"
    // fails at its third letter.
    for (char letter : connectorPath.substr(underscore + 1)) {
        auto port = std::find_if(kPorts.begin(), kPorts.end(), [&](const Port& p) { return p.letter == letter; });
        if (port == kPorts.end()) fail(std::string("'") + letter + "' is not a port (U, D, L or R)");
        if (std::find(ports.begin(), ports.end(), port->direction) != ports.end())
            fail(std::string("port '") + letter + "' is named twice");
        ports.push_back(port->direction);
    }
    return ports;
}

void RegisterBoardTemplates(engine::Resources& resources, const GameData& data) {
    SpritePtr tileFace = MakeSprite({.shape = LookShape::RoundedSquare,
                                     .size = {0.88f, 0.88f},
                                     .color = palette::Tile,
                                     .outlineColor = palette::TileRim,
                                     .outlineWidth = 0.03f});
    resources.Register(kTileTemplate, [tileFace](GameObject& root) { BuildTile(root, tileFace); });

    // Each builder holds a shared pointer to its look, so the sprites live as long as any template
    // still uses them. The look is const because all the pieces built from it share it.
    auto wall = std::make_shared<const WallLook>();
    for (int i = 0; i < kWallTemplateCount; ++i)
        resources.Register(WallTemplatePath(i), [wall](GameObject& root) { BuildWall(root, *wall); });

    auto badge = std::make_shared<const BadgeLook>();
    resources.Register(LevelDisplay::kResourcePath, [badge](GameObject& root) { BuildLevelDisplay(root, *badge); });

    auto ball = std::make_shared<const BallLook>();
    resources.Register(kPowerBallTemplate, [ball](GameObject& root) { BuildPowerBall(root, *ball); });

    auto connector = std::make_shared<const ConnectorLook>();
    for (const ConnectorObjectSO* part : data.itemObjectContainer.GetItemObjects<ConnectorObjectSO>(ItemType::Connector)) {
        // Empty entries in the item data are skipped and register nothing.
        if (!part) continue;
        // Parsed outside the builder, so a bad path throws before this part is registered; the
        // templates registered earlier in this function stay in place.
        std::vector<EDirection> ports = ConnectorPorts(part->connector);
        // The builder and the template's data are made from the same list of ports, so what the
        // template says about a connector agrees with the piece it builds.
        resources.Register(
            part->connector, [connector, ports](GameObject& root) { BuildConnector(root, ports, *connector); },
            piece_template::ConnectorData(ports));
    }
}
