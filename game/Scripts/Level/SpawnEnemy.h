#pragma once
// Runs a level's spawn plan one wave at a time. Each StartSpawning runs exactly one wave as an
// asynchronous routine: a 2 s pause-aware delay, the wave-start event, the turns at their spawn
// times, then a wait until no enemy is alive and the completed (or all-completed) event.
// StopSpawning cancels the routine and kills every listed enemy. The spawner also keeps the
// enemies spawned and not yet dead, which heroes and projectiles search.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Common/Bounds.h"
#include "Scripts/Enemy/Enemy.h"
#include "Scripts/Extensions/GetEnemiesExtension.h"
#include "Scripts/Level/DirectionType.h"
#include "Scripts/Level/EnemyGrid.h"
#include "Scripts/Level/EnemyRoster.h"
#include "Scripts/Level/SpawnInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/routine/Async.h"
#include "engine/routine/Cancellation.h"

class SpawnEnemy : public engine::Component {
public:
    // The unpaused seconds before a wave's first event.
    static constexpr float kWaveStartDelay = 2.0f;

    // Parent of the spawned enemies.
    engine::Handle<engine::GameObject> spawnEnemy;
    // Cancels the running wave routine; none while no wave runs.
    std::optional<engine::CancellationTokenSource> spawnCTS;
    // Spawned and not yet dead, in spawn order.
    EnemyRoster enemys;
    int axisX = 0;
    int axisY = 0;
    // The wave the next StartSpawning runs (during a wave: the running one), 0-based.
    int waveIndex = 0;
    SpawnInfo currentInfo;

    // A new level's plan: back to its first wave, the experience tracker reset, nothing left running.
    void Initialize(const SpawnInfo& spawnInfo);
    // Runs wave waveIndex, after stopping whatever runs.
    void StartSpawning();
    // Ends the running wave without a further event or line; every listed enemy dies now.
    void StopSpawning();
    // The game's pause on every live enemy: each keeps its own slow or stop for the resume.
    void PauseEnemes();
    // Wakes the live enemies, and the bodies of those that died while the game was paused, whose
    // deaths play now.
    void ResumeEnemies();
    void OnEnemyDead(Enemy& enemy);

    // The gold paid before wave waveIndex; 0 past the plan.
    int GoldInWave() const;
    // The enemies of a 0-based wave; 0 past the plan.
    int MaxEnemyInWave(int waveIndex) const;
    int MaxWavesInLevel() const;
    // Every listed enemy back to its pool at once; the list is left as it is.
    void ClearAllEnemies();

    // Searches over enemys; each skips enemies in Die (see GetEnemiesExtension.h).
    // The nearest within range; of equal distances the one spawned first.
    Enemy* GetClosestEnemy(glm::vec2 pos, float range) const;
    // The first whose unit cube at (x, y, 0) overlaps bounds, touching faces included.
    Enemy* GetColliderEnemy(const Bounds& bounds) const;
    // The list itself.
    EnemyRoster& GetAllEnemies() { return enemys; }
    EnemyList GetEnemiesInRange(glm::vec3 center, int range) const;
    // As GetEnemiesExtension::GetEnemiesInRange over enemys.
    EnemyList GetEnemiesInRange(glm::vec2 pos, float radius) const;
    void GetEnemiesInRange(glm::vec2 pos, float radius, EnemyList& inside) const;

    // Calls visit with each listed enemy (its handle, possibly empty or dying) that may stand
    // within the box [low, high] in the plane, in list order, until visit returns false. What is
    // visited is a superset: visit tests its own condition. visit must not change the list.
    template <class Visit>
    void ForEachEnemyNear(glm::vec2 low, glm::vec2 high, Visit visit) const {
        // Borrowed, so that the searches of every shot in every frame reuse one buffer.
        std::vector<uint32_t> near = std::exchange(nearScratch_, {});
        grid_.Near(enemys, low, high, near);
        for (uint32_t index : near)
            if (!visit(enemys[index])) break;
        nearScratch_ = std::move(near);
    }
    // The box around a circle, widened a little so that rounding in a distance never leaves out
    // an enemy the distance would take.
    static void AroundCircle(glm::vec2 center, float radius, glm::vec2& low, glm::vec2& high);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Async<void> RunWavePipeline(SpawnInfo spawnInfo, engine::CancellationToken token);
    engine::Async<void> RunTurnPipeline(WaveInfo wave, engine::CancellationToken token);
    engine::Async<void> DelayPauseAware(float seconds, engine::CancellationToken token);
    engine::Async<void> WaitWaveClean(engine::CancellationToken token);
    void SpawnTurn(const TurnInfo& turn);
    glm::vec3 GetSpawnPoint(DirectionType type);

    engine::Event<Enemy&>::Connection enemyDeadConnection_;
    // Died while held by the pause, their deaths frozen until the resume.
    EnemyList bodiesDiedInPause_;
    mutable EnemyGrid grid_;
    mutable std::vector<uint32_t> nearScratch_;
};
