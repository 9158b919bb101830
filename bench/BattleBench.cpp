// The battle's cost: one frame of a crowded wave on the campaign's largest board, and a whole
// campaign level played headless from the start of the game to its end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ScratchFolder.h"
#include "Scene/GameScene.h"
#include "Scripts/Character/AttackingCharacter.h"
#include "Scripts/Character/Character.h"
#include "Scripts/Common/Data/GameData.h"
#include "Scripts/Common/FactoryObject.h"
#include "Scripts/Enemy/Enemy.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/Manager/TutorialManager.h"
#include "Scripts/Projectile/Projectile.h"
#include "Scripts/TowerPower.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UIDialoguePopup.h"
#include "Scripts/UI/Popup/UIPowerCardItem.h"
#include "Scripts/UI/Popup/UIPowerCardPopup.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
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
// never die and a base that never falls, the towers firing, and a number of shots kept in the
// air (the heroes' own come on top).
struct CrowdedBattle {
    engine::HeadlessBackend backend;
    engine::Runtime runtime{backend};
    LevelController* level = nullptr;
    std::vector<AttackingCharacter*> heroes;
    std::vector<engine::Handle<Projectile>> shots;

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
            heroes.push_back(dynamic_cast<AttackingCharacter*>(hero));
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

    // Shots that have ended are fired again, each by a hero at an enemy, both in turn.
    void KeepShotsInTheAir(size_t count) {
        shots.resize(count);
        const EnemyList& enemies = level->spawnEnemy->enemys;
        for (size_t i = 0; i < count; ++i) {
            if (shots[i] && shots[i]->isActive) continue;
            AttackingCharacter& hero = *heroes[i % heroes.size()];
            auto* shot = FactoryObject::Spawn<Projectile>(FactoryObject::Projectile, *hero.projectile);
            shot->transform().SetPosition(hero.transform().position());
            shot->Initialize(hero.GetDamageInfo(), enemies[i % enemies.size()].Get(), &hero);
            shots[i] = shot;
        }
    }
};

// The spawner's and the enemies' always-on lines would drown the figures.
void SilenceTheDeviceLog() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

void BM_BattleFrame(benchmark::State& state) {
    SilenceTheDeviceLog();
    CrowdedBattle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    size_t shots = static_cast<size_t>(state.range(2));
    // Past the first volleys, so heroes are charging and attacking.
    for (int i = 0; i < 120; ++i) battle.runtime.Frame(kStep);
    for (auto _ : state) {
        battle.KeepShotsInTheAir(shots);
        battle.runtime.Frame(kStep);
    }
    state.counters["enemies"] = static_cast<double>(battle.level->spawnEnemy->enemys.size());
    state.counters["projectiles"] = static_cast<double>(battle.runtime.scene().FindAll<Projectile>().size());
    state.counters["draw_items"] = static_cast<double>(battle.backend.LastFrame().Items().size());
}
BENCHMARK(BM_BattleFrame)->Args({300, 40, 500})->Unit(benchmark::kMicrosecond);

// A power-card choice waits for a tap on a card; the first one is taken.
void TakeOfferedPowerCard() {
    auto* popup = dynamic_cast<UIPowerCardPopup*>(UIManager::Instance()->CurrentPopup.Get());
    if (!popup || !popup->isShowing() || popup->IsClick) return;
    auto cards = popup->contentTransform->gameObject().GetComponentsInChildren<UIPowerCardItem>();
    if (!cards.empty()) cards.front()->selectButton->onClick.Raise();
}

// The level's opening dialogue is read on, one tap a frame, until it closes.
void ReadOnThroughDialogue() {
    auto* dialogue = dynamic_cast<UIDialoguePopup*>(UIManager::Instance()->CurrentPopup.Get());
    if (dialogue && dialogue->isShowing()) dialogue->NextDialogue();
}

// Level 1 from the start of the game to its win: three heroes on the tower's line, each wave
// started as soon as the fight button is back. The lesson is left out: its heroes come from cards.
constexpr int kLongestLevelFrames = 60 * 600;

void BM_WholeLevelHeadless(benchmark::State& state) {
    SilenceTheDeviceLog();
    double simulated = 0;
    for (auto _ : state) {
        ScratchFolder folder;
        engine::HeadlessBackend backend;
        engine::Runtime runtime(backend, 7);
        runtime.SetDataFolder(folder.path.string());
        DataManager::SetLevel(1);
        BuildGameScene(runtime, ShippedData());
        auto frame = [&] {
            runtime.Frame(kStep);
            simulated += kStep;
        };
        engine::Destroy(&TutorialManager::Instance()->gameObject());
        while (!LevelController::Instance()->isReady || !LevelController::Instance()->ingameScreen) frame();
        LevelController& level = *LevelController::Instance();
        const auto& items = ShippedData().itemObjectContainer;
        for (auto [id, x] : {std::pair(1, 1), std::pair(2, 2), std::pair(1, 3)}) {
            const auto* definition = items.GetItemObject<CharacterObjectSO>(id, ItemType::Character);
            auto* hero = engine::Instantiate(*runtime.resources().Load(definition->character))->GetComponent<Character>();
            hero->Initialize(*definition);
            level.GetTileObject(Coordinate(x, 2))->SetObject(hero);
        }
        int frames = 0;
        for (; LevelController::levelState() != ELevelState::End && frames < kLongestLevelFrames; ++frames) {
            ReadOnThroughDialogue();
            if (level.ingameScreen->fightButton->gameObject().activeSelf()) level.ingameScreen->StartBattle();
            TakeOfferedPowerCard();
            frame();
        }
        if (frames == kLongestLevelFrames) {
            state.SkipWithError("the level never ended");
            break;
        }
        if (level.spawnEnemy->waveIndex != level.maxWave) state.SkipWithError("the level was not won");
    }
    state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeLevelHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
