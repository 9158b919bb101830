#pragma once
// The game's scene with its board but without the start-up: boards are built by the test, from
// a size and towers or drawn as text, with heroes that write down the power they receive.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scene/BoardTemplates.h"
#include "Scripts/ConnectorPart.h"
#include "Scripts/Level/ISelectableObject.h"
#include "Scripts/Level/TileObject.h"
#include "engine/core/Time.h"
#include "support/GameSceneRun.h"

namespace testing_support {

// What reached a hero, kept outside it so it can be read after the hero is gone.
struct HeroRecord {
    std::vector<float> powers;
    std::vector<double> times;  // game time of each power
};

class FakeHero : public engine::Component, public ISelectableObject {
public:
    std::shared_ptr<HeroRecord> record = std::make_shared<HeroRecord>();

    void SetColor(engine::Color) override {}
    void Trigger(float power) override {
        record->powers.push_back(power);
        record->times.push_back(engine::Time::GameTime());
    }
    int GetPriceSell() override { return 0; }
    void OnPrepareWave() override {}
    void OnStartWave() override {}
    engine::Transform& transform() const override { return Component::transform(); }
};

struct BoardScene {
    GameSceneRun run;

    // Without the start-up the splash never runs, so it is put away at once.
    BoardScene() {
        run.game().SetEnabled(false);
        if (auto* splash = run.ui().splashLoading.Get()) splash->gameObject().SetActive(false);
    }

    LevelController& level() { return run.level(); }
    TileObject& Tile(int x, int y) { return *level().GetTileObject({x, y}); }

    void Build(int sizeX, int sizeY, std::vector<TowerPowerInfo> towers = {}) {
        LevelInfo info;
        info.sizeX = sizeX;
        info.sizeY = sizeY;
        info.centrePowers = std::move(towers);
        level().CreateLevel(info);
    }

    FakeHero* PlaceHero(int x, int y) {
        auto* hero = run.t.scene().CreateGameObject("Hero")->AddComponent<FakeHero>();
        Tile(x, y).SetObject(hero);
        return hero;
    }
    // ports spelled with U, D, L and R, in order.
    ConnectorPart* PlaceConnector(int x, int y, const std::string& ports, int partLevel = 1) {
        auto* part = run.t.scene().CreateGameObject("Connector_" + ports)->AddComponentWith<ConnectorPart>(
            [&](ConnectorPart& p) {
                p.directions = ConnectorPorts("_" + ports);
                p.level = partLevel;
            });
        Tile(x, y).SetObject(part);
        return part;
    }

    // A board drawn as rows of cells, the top row first: '.' an empty tile, 'H' a hero, 'S' the
    // tower that traces (returned) and 'X' another tower's cell; any other letter is a connector
    // part with the ports given for it.
    Coordinate Draw(const std::vector<std::string>& rows, const std::map<char, std::string>& connectors = {}) {
        int sizeY = static_cast<int>(rows.size());
        Build(static_cast<int>(rows.front().size()), sizeY);
        Coordinate start;
        for (int row = 0; row < sizeY; ++row) {
            for (int x = 0; x < static_cast<int>(rows[row].size()); ++x) {
                int y = sizeY - 1 - row;
                switch (char cell = rows[row][x]) {
                    case '.': break;
                    case 'H': PlaceHero(x, y); break;
                    case 'S': start = {x, y}; [[fallthrough]];
                    case 'X': Tile(x, y).isOccupied = true; break;
                    default: PlaceConnector(x, y, connectors.at(cell)); break;
                }
            }
        }
        return start;
    }
};

}  // namespace testing_support
