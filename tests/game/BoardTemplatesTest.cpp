/*
 * Builds board objects from their registered templates and checks that they have the components,
 * sprites and ports the game relies on. The fixture registers the templates from the shipped data,
 * Make instantiates one by path, and Draws renders a frame to see that something appears. A
 * separate parameterized suite feeds names straight to ConnectorPorts, without a scene, and covers
 * both accepted and refused spellings.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scene/BoardTemplates.h"
#include "Scripts/Common/PieceTemplateData.h"
#include "Scripts/ConnectorPart.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/LevelDisplay.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/PowerBall.h"
#include "engine/core/Camera.h"
#include "support/BareGameManager.h"
#include "support/GameSceneRun.h"
#include "support/TestRuntime.h"

using testing_support::TestRuntime;

namespace {
// Gives each test a fresh runtime whose scene holds a camera and a bare game manager, with the
// board templates registered in its resources.
class BoardTemplatesTest : public ::testing::Test {
protected:
    // Points at data owned elsewhere, so tests read it and do not change it.
    const GameData* data = &testing_support::ShippedData();

    TestRuntime t;

    BoardTemplatesTest() {
        t.scene().CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
        testing_support::AddBareGameManager(t.scene());
        // Make finds its templates through these resources, so registration has to come before the
        // first Make.
        RegisterBoardTemplates(t.runtime.resources(), *data);
    }
    // Returns null for a path that loads no template. Tests that cover a whole set of paths assert
    // on this, while others use the result directly.
    engine::GameObject* Make(const std::string& path) {
        const engine::Template* source = t.runtime.resources().Load(path);
        return source ? engine::Instantiate(*source) : nullptr;
    }
    // Something of the object is drawn.
    bool Draws(engine::GameObject* object) {
        t.Step();
        bool drawn = !t.backend.LastFrame().Items().empty();
        engine::Destroy(object);
        t.Step();
        return drawn;
    }
};

// Unit step toward a side, with y pointing up. A value outside the four directions gives zero,
// whose dot product with any arm position is 0 and so fails the check that wants more than 0.
glm::vec2 StepOf(EDirection direction) {
    switch (direction) {
        case EDirection::UP: return {0, 1};
        case EDirection::DOWN: return {0, -1};
        case EDirection::LEFT: return {-1, 0};
        case EDirection::RIGHT: return {1, 0};
    }
    return {0, 0};
}
}  // namespace

TEST_F(BoardTemplatesTest, EveryShippedConnectorPartHasAPartWithThePortsItsNameSpells) {
    auto parts = data->itemObjectContainer.GetItemObjects<ConnectorObjectSO>(ItemType::Connector);
    // With an empty list the loop would pass without checking anything.
    ASSERT_FALSE(parts.empty());
    for (const ConnectorObjectSO* definition : parts) {
        SCOPED_TRACE(definition->connector);
        // The connector string serves both as the template's path and as the name that spells its
        // ports.
        engine::GameObject* object = Make(definition->connector);
        ASSERT_NE(object, nullptr);
        auto* part = object->GetComponent<ConnectorPart>();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->directions, ConnectorPorts(definition->connector));
        // The ports can be read off the template without building it, for the card row's pictures.
        EXPECT_EQ(piece_template::DirectionsOf(*t.runtime.resources().Load(definition->connector)), part->directions);
        // One conduit arm toward each port.
        for (EDirection port : part->directions) {
            // Indexed by the enum's value, so the letters must stay in the order of EDirection:
            // up, down, left, right.
            const char letters[] = {'U', 'D', 'L', 'R'};
            engine::Transform* arm = object->transform().Find(std::string("Arm_") + letters[static_cast<int>(port)]);
            ASSERT_NE(arm, nullptr);
            // A positive dot product means that the arm sits on the port's side of the centre. For
            // LEFT, the arm's local x must be negative.
            EXPECT_GT(glm::dot(glm::vec2(arm->localPosition()), StepOf(port)), 0);
        }
        // Three renderers belong to every part and each port adds one for its arm, so a part with
        // two ports has five.
        EXPECT_EQ(object->GetComponentsInChildren<engine::SpriteRenderer>().size(), 3 + part->directions.size());
        EXPECT_TRUE(Draws(object));
    }
}

TEST_F(BoardTemplatesTest, APartFromItsTemplateIsPlacedAndInitializedLikeAnyPiece) {
    auto parts = data->itemObjectContainer.GetItemObjects<ConnectorObjectSO>(ItemType::Connector);
    auto* tile = Make(kTileTemplate)->GetComponent<TileObject>();
    tile->transform().SetPosition({3, 1, 0});
    auto* part = Make(parts[0]->connector)->GetComponent<ConnectorPart>();
    // The part goes onto the tile before it is initialized, and after both steps it must stand at
    // the tile's position.
    tile->SetObject(part);
    part->Initialize(*parts[0]);
    EXPECT_EQ(part->transform().position(), glm::vec3(3, 1, 0));
    ASSERT_TRUE(part->levelDisplay);
    tile->Dispose();
    // Dispose is followed by a frame before the tile is asked whether it is empty, so that the
    // removal has gone through.
    t.Step();
    EXPECT_TRUE(tile->IsEmpty());
}

TEST_F(BoardTemplatesTest, TileIsASoftSquareWithinItsCellAndAHiddenBonusEffect) {
    engine::GameObject* object = Make(kTileTemplate);
    auto* tile = object->GetComponent<TileObject>();
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->sprite);
    EXPECT_EQ(&tile->sprite->gameObject(), object);
    const engine::Sprite& face = *tile->sprite->sprite;
    // The outline adds its width on both sides, so it counts twice. The sum stays under 1, the
    // width of a cell, which leaves a gap between neighbouring tiles.
    EXPECT_LT(face.size.x + 2 * face.outlineWidth, 1);
    EXPECT_EQ(face.shape, engine::LookShape::RoundedSquare);
    ASSERT_TRUE(tile->fx);
    EXPECT_FALSE(tile->fx->gameObject().activeSelf());
    EXPECT_TRUE(tile->fx->loop);
    EXPECT_TRUE(Draws(object));
}

TEST_F(BoardTemplatesTest, ThirteenWallPiecesFillTheirCells) {
    for (int i = 0; i < kWallTemplateCount; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* wall = Make(WallTemplatePath(i));
        ASSERT_NE(wall, nullptr);
        // Starting from 0 makes a wall without any sprite fail the width check too.
        float widest = 0;
        for (auto* renderer : wall->GetComponentsInChildren<engine::SpriteRenderer>())
            widest = std::max(widest, renderer->sprite->size.x);
        EXPECT_EQ(widest, 1);  // blocks meet their neighbours: the frame has no gaps
        EXPECT_TRUE(Draws(wall));
    }
    EXPECT_EQ(WallTemplatePath(12), "Board/Wall_12");
    // Indices run from 0 to kWallTemplateCount - 1, so this is the first path past the end and
    // nothing may be registered there.
    EXPECT_FALSE(t.runtime.resources().Contains(WallTemplatePath(kWallTemplateCount)));
}

TEST_F(BoardTemplatesTest, BadgeAndBallAreRegistered) {
    auto* badge = Make(LevelDisplay::kResourcePath)->GetComponent<LevelDisplay>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->lvSprs.size(), 3u);
    EXPECT_TRUE(badge->fill);
    auto* ball = Make(kPowerBallTemplate)->GetComponent<PowerBall>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->levels.size(), 3u);
}

// One name and what ConnectorPorts must make of it.
struct PortsCase {
    const char* path;
    std::vector<EDirection> ports;  // empty: the name is refused
};

class ConnectorPortsTest : public ::testing::TestWithParam<PortsCase> {};

TEST_P(ConnectorPortsTest, ReadsThePortsInTheOrderSpelled) {
    const PortsCase& c = GetParam();
    if (c.ports.empty()) {
        try {
            ConnectorPorts(c.path);
            // Reached only when no exception was thrown. An exception of another type passes the
            // catch below and fails the test as well.
            ADD_FAILURE() << "accepted " << c.path;
        } catch (const DataError& error) {
            // The message must contain the offending name, so that a bad data entry can be found
            // from the error alone.
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
        }
        // Without this return the refused name would be parsed again below, outside the try.
        return;
    }
    EXPECT_EQ(ConnectorPorts(c.path), c.ports);
}

using enum EDirection;
// LU and UL hold the same ports in a different order, which must be kept. The refused names have,
// in turn, no ports, no underscore, an unknown letter, lower-case letters and a repeated port.
INSTANTIATE_TEST_SUITE_P(Names, ConnectorPortsTest,
                         ::testing::Values(PortsCase{"Connectors/Connector_LU", {LEFT, UP}},
                                           PortsCase{"Connectors/Connector_UL", {UP, LEFT}},
                                           PortsCase{"Connectors/Connector_UDLR", {UP, DOWN, LEFT, RIGHT}},
                                           PortsCase{"Connectors/Connector_D", {DOWN}},
                                           PortsCase{"Connectors/Connector_", {}},
                                           PortsCase{"Connectors/ConnectorLU", {}},
                                           PortsCase{"Connectors/Connector_LX", {}},
                                           PortsCase{"Connectors/Connector_lu", {}},
                                           PortsCase{"Connectors/Connector_LUL", {}}));
