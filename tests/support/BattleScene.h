#pragma once
// The whole game started on a level of the test's own: a board and an enemy plan given as level 1
// of a catalogue that replaces the shipped one. The constructor steps the start-up until the
// level is built and prepared; device-log lines are kept with the game time they came at.
#include <string>
#include <utility>
#include <vector>

#include "Scene/HeroTemplates.h"
#include "Scripts/Character/Character.h"
#include "Scripts/Level/LevelContainerSO.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/TutorialManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/DialogueTaps.h"
#include "support/GameSceneRun.h"

namespace testing_support {

// A turn of enemies of id 1 from the top edge.
inline TurnInfo Turn(float timeSpawn, int enemies, DirectionType edge = DirectionType::Top) {
    return TurnInfo(1, timeSpawn, std::vector<int>(enemies, 1), edge);
}

// A plan of waves, each given by its gold and its turns.
inline SpawnInfo Plan(std::vector<WaveInfo> waves, int axisX = 2, int axisY = 2) {
    SpawnInfo plan;
    plan.axisX = axisX;
    plan.axisY = axisY;
    plan.waveInfo = std::move(waves);
    return plan;
}

// A 4 x 4 board with one tower in a corner, firing up and right.
inline LevelInfo SmallBoard() {
    LevelInfo board;
    board.sizeX = 4;
    board.sizeY = 4;
    board.centrePowers = {{Coordinate(0, 0), {EDirection::UP, EDirection::RIGHT}}};
    return board;
}

struct TimedLine {
    double time;
    std::string text;
};

struct BattleScene {
    // Past the splash and the dialogue's close: the level is built and announced.
    static constexpr float kStartUpSeconds = 2.5f;

    std::vector<TimedLine> lines;
    GameSceneRun run;
    LevelContainerSO levels;

    explicit BattleScene(SpawnInfo plan, LevelInfo board = SmallBoard()) {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view text) {
            lines.push_back({engine::Time::GameTime(), std::string(text)});
        });
        if (!run.t.runtime.resources().Contains("Characters/Character1"))
            RegisterHeroTemplates(run.t.runtime.resources(), ShippedData());
        // The first level's lesson is written for the shipped first level, not for this one.
        engine::Destroy(&TutorialManager::Instance()->gameObject());
        levels.levelInfos.push_back({std::move(board), std::move(plan)});
        DataManager::Instance()->levelContainerSO = &levels;
        run.t.StepSeconds(kStartUpSeconds);
        TapThroughDialogue(run.t);
        lines.clear();
    }
    ~BattleScene() { engine::Log::ResetSink(); }

    GameManager& game() { return run.game(); }
    LevelController& level() { return run.level(); }
    SpawnEnemy& spawner() { return *level().spawnEnemy; }
    void Step(int frames = 1) { run.t.Step(frames); }
    void StepSeconds(float seconds) { run.t.StepSeconds(seconds); }

    // The game time of the first line reading text, or -1.
    double TimeOf(const std::string& text) const {
        for (const auto& line : lines)
            if (line.text == text) return line.time;
        return -1;
    }
    int Count(const std::string& text) const {
        int count = 0;
        for (const auto& line : lines) count += line.text == text;
        return count;
    }
    // A hero of the catalogue made from its template as a bought card makes it, raised to level
    // and put on the tile at cell.
    Character* PlaceHero(int id, Coordinate cell, int heroLevel = 1) {
        const CharacterObjectSO* definition =
            DataManager::Instance()->itemObjectContainer->GetItemObject<CharacterObjectSO>(id, ItemType::Character);
        const engine::Template* source = run.t.runtime.resources().Load(definition->character);
        auto* hero = engine::Instantiate(*source)->GetComponent<Character>();
        hero->Initialize(*definition);
        while (hero->level < heroLevel) hero->LevelUp();
        level().GetTileObject(cell)->SetObject(hero);
        return hero;
    }
    // Every listed enemy dies.
    void KillAll() {
        EnemyList enemies = spawner().enemys;
        for (const auto& enemy : enemies)
            if (enemy) enemy->Die();
    }
};

}  // namespace testing_support
