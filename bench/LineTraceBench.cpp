// The worst board for the power lines: the largest campaign board with a four-way connector part on
// every free cell, where every part splits every line in three. One refresh of all its towers is
// what a drop on the board costs.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Scene/GameScene.h"
#include "Scripts/ConnectorPart.h"
#include "Scripts/Common/Data/GameData.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/TowerPower.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"

namespace {

const GameData& ShippedData() {
    static const GameData data = LoadGameData(GRIDCHARGE_DATA_DIR);
    return data;
}

// The campaign's largest board with the most tower directions.
const LevelInfo& LargestBoard() {
    const auto& levels = ShippedData().levelContainerSO.levelInfos;
    auto weight = [](const LevelInfoObjectSO& entry) {
        size_t directions = 0;
        for (const TowerPowerInfo& tower : entry.levelInfo.centrePowers) directions += tower.directions.size();
        return std::pair(entry.levelInfo.sizeX * entry.levelInfo.sizeY, directions);
    };
    return std::max_element(levels.begin(), levels.end(),
                            [&](const auto& a, const auto& b) { return weight(a) < weight(b); })
        ->levelInfo;
}

struct CrossBoard {
    engine::HeadlessBackend backend;
    engine::Runtime runtime{backend};
    LevelController* level = nullptr;

    CrossBoard() {
        BuildGameScene(runtime, ShippedData());
        GameManager::Instance()->SetEnabled(false);  // the board only, no start-up
        level = LevelController::Instance();
        level->CreateLevel(LargestBoard());
        const engine::Template* cross = runtime.resources().Load("Connectors/Connector_UDLR");
        for (const auto& tile : level->listTile) {
            if (tile->isOccupied) continue;
            tile->SetObject(engine::Instantiate(*cross)->GetComponent<ConnectorPart>());
        }
    }
};

void BM_TraceLinesOfAllTowers(benchmark::State& state) {
    CrossBoard board;
    size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (const auto& tower : board.level->towerPowers)
            for (EDirection direction : tower->info.directions)
                lines += board.level->GetLines(tower->info.coord, TowerPower::directions[static_cast<int>(direction)])
                             .size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_TraceLinesOfAllTowers)->Unit(benchmark::kMillisecond);

// What a drop costs: every tower re-traces and redraws its lines.
void BM_RefreshAllTowers(benchmark::State& state) {
    CrossBoard board;
    for (auto _ : state) {
        board.level->OnBoardChanged.Raise();
        state.PauseTiming();
        board.runtime.Frame(1.0f / 60.0f);  // frees the lines drawn before
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RefreshAllTowers)->Unit(benchmark::kMillisecond);

}  // namespace
