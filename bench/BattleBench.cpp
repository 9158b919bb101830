// The battle's cost: one frame of a crowded wave on the campaign's largest board (its simulation,
// its draw list, and its painting by SDL's software renderer as a window would show it; at one,
// two and four times the crowd), an empty board painted, and a whole campaign level played
// headless from the start of the game to its end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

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
#include "Scripts/UISplashLoading.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/ClearColor.h"
#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/backend/sdl/FontFile.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/ShapeMesh.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/TempFolder.h"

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
        if (auto* splash = runtime.scene().FindFirstActive<UISplashLoading>()) splash->gameObject().SetActive(false);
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

// The crowd at `scale` times 300 enemies and 500 shots kept in the air, with 40 heroes (the board
// holds no more; none at scale 0, the bare board), run until its pools stop growing: the shots' blasts, the damage numbers and the
// bursts have then all the objects they will ever take, and every timed frame is alike.
struct SettledBattle : CrowdedBattle {
    int scale;
    size_t shotCount;
    int warmUpFrames = 0;

    explicit SettledBattle(int scale)
        : CrowdedBattle(300 * scale, scale > 0 ? 40 : 0), scale(scale), shotCount(500 * static_cast<size_t>(scale)) {
        constexpr int kBlock = 120, kMostBlocks = 40;
        size_t objects = 0;
        for (int block = 0; block < kMostBlocks; ++block) {
            for (int i = 0; i < kBlock; ++i) Step();
            warmUpFrames += kBlock;
            size_t now = runtime.scene().ObjectCount();
            if (block > 0 && now <= objects) break;
            objects = std::max(objects, now);
        }
        if (const char* file = std::getenv("GRIDCHARGE_BATTLE_SCREENSHOT")) SaveScreenshot(file);
    }

    // The settled frame as a picture, to compare how it looks across changes to the drawing.
    void SaveScreenshot(const std::string& file) {
        runtime.Draw();
        auto font = engine::sdl::FindFontFile();
        if (!font) throw std::runtime_error("no font to draw text with");
        engine::sdl::SaveScreenshot(runtime.drawList(), runtime.ScreenSize(), engine::sdl::FrameClearColor(), *font,
                                    file + "-" + std::to_string(scale) + ".png");
    }

    void Step() {
        KeepShotsInTheAir(shotCount);
        runtime.Frame(kStep);
    }

    void Count(benchmark::State& state) {
        state.counters["enemies"] = static_cast<double>(level->spawnEnemy->enemys.size());
        state.counters["objects"] = static_cast<double>(runtime.scene().ObjectCount());
        state.counters["warm_up_frames"] = warmUpFrames;
        state.counters["tweens"] = runtime.tweens().ActiveCount();
        const engine::DrawList& drawn = backend.LastFrame();
        state.counters["draw_items"] = static_cast<double>(drawn.Items().size());
        auto count = [&](engine::PrimitiveKind kind) {
            return static_cast<double>(std::count_if(drawn.Items().begin(), drawn.Items().end(),
                                                     [&](const engine::DrawItem& item) { return item.kind == kind; }));
        };
        state.counters["texts"] = count(engine::PrimitiveKind::Text);
        state.counters["bursts"] = count(engine::PrimitiveKind::Sparkles);
        state.counters["polygons"] = count(engine::PrimitiveKind::Polygon);
    }
};

// Settling takes thousands of frames: the benchmarks of one crowd share it, one crowd at a time.
// Never ended at exit, where it would outlive the statics its objects use.
std::unique_ptr<SettledBattle>& SharedBattle() {
    static auto* battle = new std::unique_ptr<SettledBattle>;
    return *battle;
}

SettledBattle& Settled(int scale) {
    auto& battle = SharedBattle();
    if (!battle || battle->scale != scale) {
        battle.reset();
        battle = std::make_unique<SettledBattle>(scale);
    }
    battle->runtime.SetDrawInterval(1);
    return *battle;
}

void StepFrames(benchmark::State& state, int drawInterval) {
    SilenceTheDeviceLog();
    SettledBattle& battle = Settled(static_cast<int>(state.range(0)));
    battle.runtime.SetDrawInterval(drawInterval);
    for (auto _ : state) battle.Step();
    battle.Count(state);
}

// One whole frame: simulation, draw list, presented headless.
void BM_BattleFrame(benchmark::State& state) { StepFrames(state, 1); }
// The simulation alone: nothing is drawn.
void BM_BattleSimulation(benchmark::State& state) { StepFrames(state, std::numeric_limits<int>::max()); }

// Times drawing the frame and what `use` does with the list; the simulation steps between the
// timings.
template <class Use>
void DrawFrames(benchmark::State& state, SettledBattle& battle, Use use) {
    battle.runtime.SetDrawInterval(std::numeric_limits<int>::max());
    for (auto _ : state) {
        state.PauseTiming();
        battle.Step();
        state.ResumeTiming();
        battle.runtime.Draw();
        use(battle.runtime.drawList());
    }
    battle.Count(state);
}

// Building the draw list and sorting it into drawing order, as a painter does.
void BM_BattleDrawList(benchmark::State& state) {
    SilenceTheDeviceLog();
    DrawFrames(state, Settled(static_cast<int>(state.range(0))),
               [](const engine::DrawList& list) { benchmark::DoNotOptimize(list.Sorted()); });
}

// SDL's software renderer on an offscreen surface the size of the headless screen: what a window
// on a machine without a graphics card costs. The painter writes its pixels on `threads` threads
// (0: as many as it takes by itself).
struct SoftwareScreen {
    engine::sdl::TtfSession ttf;
    engine::sdl::SurfacePtr surface;
    engine::sdl::RendererPtr renderer;
    std::unique_ptr<engine::sdl::DrawListPainter> painter;

    SoftwareScreen(glm::ivec2 size, int threads) {
        auto font = engine::sdl::FindFontFile();
        if (!font) throw std::runtime_error("no font to draw text with");
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) throw std::runtime_error(SDL_GetError());
        painter = std::make_unique<engine::sdl::DrawListPainter>(renderer.get(), *font, surface.get(), threads);
    }

    void Paint(const engine::DrawList& list) {
        painter->Clear(engine::sdl::ToSdlColor(engine::sdl::FrameClearColor()));
        painter->Paint(list, surface->h);
        SDL_RenderPresent(renderer.get());
    }
};

// A settled battle held still, its frame's draw list built, sorted and painted again and again: every
// timed frame paints the same picture, however many a run times. The painting is shared among
// threads, so these figures are wall time (UseRealTime), not the calling thread's CPU time.
void PaintStillFrames(benchmark::State& state, SettledBattle& battle, int threads) {
    SoftwareScreen screen(battle.runtime.ScreenSize(), threads);
    for (auto _ : state) {
        battle.runtime.Draw();
        screen.Paint(battle.runtime.drawList());
    }
    battle.Count(state);
    state.counters["threads"] = screen.painter->Threads();
}

void BM_BattlePainted(benchmark::State& state) {
    SilenceTheDeviceLog();
    PaintStillFrames(state, Settled(static_cast<int>(state.range(0))), 0);
}

// The crowded battle painted on a given number of threads.
void BM_BattlePaintedOnThreads(benchmark::State& state) {
    SilenceTheDeviceLog();
    PaintStillFrames(state, Settled(1), static_cast<int>(state.range(0)));
}

// The largest board with its heroes and nothing to fight.
void BM_EmptyBoardPainted(benchmark::State& state) {
    SilenceTheDeviceLog();
    PaintStillFrames(state, Settled(0), 0);
}

// Grouped by crowd, so that each crowd settles once.
BENCHMARK(BM_EmptyBoardPainted)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BattleFrame)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleSimulation)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleDrawList)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattlePainted)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BattlePaintedOnThreads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BattleFrame)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleSimulation)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleDrawList)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrame)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleSimulation)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleDrawList)->Arg(4)->Unit(benchmark::kMicrosecond);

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
    SharedBattle().reset();  // one runtime at a time
    double simulated = 0;
    for (auto _ : state) {
        engine::TempFolder folder("gridcharge-bench-");
        engine::HeadlessBackend backend;
        engine::Runtime runtime(backend, 7);
        runtime.SetDataFolder(folder.path());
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
