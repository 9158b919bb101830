// The battle's cost: one frame of a crowded wave on the campaign's largest board, and a whole
// campaign level played headless from the start of the game to its end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

#include "Scene/GameScene.h"
#include "Scripts/Character/Character.h"
#include "Scripts/Common/Data/GameData.h"
#include "Scripts/Common/FactoryObject.h"
#include "Scripts/Enemy/Enemy.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/TowerPower.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

const GameData& ShippedData() {
    static const GameData data = LoadGameData(GRIDCHARGE_DATA_DIR);
    return data;
}

// The campaign's largest board.
const LevelInfo& LargestBoard() {
    const auto& levels = ShippedData().levelContainerSO.levelInfos;
    return std::max_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
               return a.levelInfo.sizeX * a.levelInfo.sizeY < b.levelInfo.sizeX * b.levelInfo.sizeY;
           })->levelInfo;
}

// A wave in full swing: heroes on the board's free tiles (kinds in turn), enemies around it that
// never die and a base that never falls, the towers firing.
struct CrowdedBattle {
    engine::HeadlessBackend backend;
    engine::Runtime runtime{backend};
    LevelController* level = nullptr;

    CrowdedBattle(int enemies, int heroes) {
        BuildGameScene(runtime, ShippedData());
        GameManager::Instance()->SetEnabled(false);  // the board only, no start-up
        level = LevelController::Instance();
        level->CreateLevel(LargestBoard());
        PlaceHeroes(heroes);
        SpawnEnemies(enemies);
        level->mainHealth = std::numeric_limits<int>::max() / 2;
        LevelController::SetLevelState(ELevelState::Battle);
        for (const auto& tower : level->towerPowers) tower->StartFight();
        for (const auto& tile : level->listTile) tile->OnStartWave();
    }

    void PlaceHeroes(int count) {
        const auto& items = ShippedData().itemObjectContainer;
        int placed = 0;
        for (const auto& tile : level->listTile) {
            if (placed == count) break;
            if (!tile->IsEmpty()) continue;
            int id = 1 + placed % 9;  // the attacking kinds
            const auto* definition = items.GetItemObject<CharacterObjectSO>(id, ItemType::Character);
            auto* hero = engine::Instantiate(*runtime.resources().Load(definition->character))->GetComponent<Character>();
            hero->Initialize(*definition);
            tile->SetObject(hero);
            ++placed;
        }
        if (placed < count) throw std::runtime_error("the board has too few free tiles");
    }

    void SpawnEnemies(int count) {
        SpawnEnemy& spawner = *level->spawnEnemy;
        engine::Random& random = runtime.random();
        for (int i = 0; i < count; ++i) {
            auto* enemy = FactoryObject::Spawn<Enemy>(Enemy::kPoolName, "Enemy_" + std::to_string(1 + i % 3),
                                                      spawner.spawnEnemy.Get());
            CharacterStats stats = enemy->originalStats;
            stats.health = std::numeric_limits<int>::max() / 2;
            float x = random.Range(-8.0f, 15.0f), y = random.Range(-8.0f, 16.0f);
            enemy->transform().SetPosition({x, y, 0.01f * y - 1});
            enemy->Initialize();
            enemy->SetUp(stats);
            spawner.enemys.emplace_back(enemy);
        }
    }
};

void BM_BattleFrame(benchmark::State& state) {
    CrowdedBattle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Past the first volleys, so heroes are charging and attacking.
    for (int i = 0; i < 120; ++i) battle.runtime.Frame(kStep);
    for (auto _ : state) battle.runtime.Frame(kStep);
    state.counters["enemies"] = static_cast<double>(battle.level->spawnEnemy->enemys.size());
}
BENCHMARK(BM_BattleFrame)->Args({300, 40})->Unit(benchmark::kMicrosecond);

}  // namespace
