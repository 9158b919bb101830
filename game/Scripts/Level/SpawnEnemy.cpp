/*
 * Drives one wave from start to finish as a coroutine and keeps the list of enemies it spawned.
 * StartSpawning launches RunWavePipeline, which awaits the opening delay, the turns and the wait
 * for a clean wave in that order, sharing one cancellation token. Deaths come back through
 * Enemy::OnDie and shrink enemys, while the end of the wave is judged by EnemyTracker::aliveEnemy.
 * waveIndex moves on only when a wave ends by itself, so a cancelled wave can be started again.
 */
#include "Scripts/Level/SpawnEnemy.h"

#include <algorithm>
#include <charconv>

#include "Scripts/Common/FactoryObject.h"
#include "Scripts/Enemy/EnemyTracker.h"
#include "Scripts/Level/WaveEvents.h"
#include "Scripts/Manager/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

bool GamePaused() { return GameManager::Instance()->currentGameState() == GameState::Pause; }

// The shortest text that reads back as the same float: 0, 4, 5.5, 0.1.
std::string FloatText(float value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace

void SpawnEnemy::Start() {
    // The event reports every enemy's death; OnEnemyDead ignores those not in this spawner's list.
    enemyDeadConnection_ = Enemy::OnDie.Connect([this](Enemy& enemy) { OnEnemyDead(enemy); });
}

void SpawnEnemy::OnDestroy() { StopSpawning(); }

void SpawnEnemy::Initialize(const SpawnInfo& spawnInfo) {
    currentInfo = spawnInfo;
    waveIndex = 0;
    // Stopped before the reset, so enemies left from a wave cut short cannot count the new
    // level's alive enemies below zero as they die.
    StopSpawning();
    EnemyTracker::aliveEnemy = 0;
    EnemyTracker::totalExp = 0;
    EnemyTracker::currentLevel = 0;
}

void SpawnEnemy::StartSpawning() {
    StopSpawning();
    spawnCTS.emplace();
    // The routine takes the plan by value, so replacing currentInfo cannot disturb a running wave.
    // waveIndex must be an entry of the plan, as the routine indexes with it directly.
    RunWavePipeline(currentInfo, spawnCTS->Token()).Forget();
}

void SpawnEnemy::StopSpawning() {
    if (spawnCTS) {
        // Cancelled before the enemies die, so the alive count falling to zero cannot complete the
        // wave.
        spawnCTS->Cancel();
        spawnCTS->Dispose();
        spawnCTS.reset();
    }
    // Iterates a copy, because a death reported to OnEnemyDead erases from enemys.
    EnemyList snapshot = enemys;
    for (const auto& enemy : snapshot)
        if (enemy) enemy->Die();
    enemys.clear();
}

void SpawnEnemy::OnEnemyDead(Enemy& enemy) {
    auto found = std::find(enemys.begin(), enemys.end(), engine::Handle<Enemy>(&enemy));
    if (found == enemys.end()) return;
    enemys.erase(found);
    // The body leaves the list here, so ResumeEnemies needs this second list to find it and let
    // its death play.
    if (enemy.paused()) bodiesDiedInPause_.emplace_back(&enemy);
}

int SpawnEnemy::GoldInWave() const {
    if (waveIndex < 0 || waveIndex >= MaxWavesInLevel()) return 0;
    return currentInfo.waveInfo[waveIndex].coinBouns;
}

int SpawnEnemy::MaxEnemyInWave(int index) const {
    if (index < 0 || index >= MaxWavesInLevel()) return 0;
    int count = 0;
    for (const TurnInfo& turn : currentInfo.waveInfo[index].turnInfo) count += static_cast<int>(turn.idEnemys.size());
    return count;
}

int SpawnEnemy::MaxWavesInLevel() const { return static_cast<int>(currentInfo.waveInfo.size()); }

void SpawnEnemy::ClearAllEnemies() {
    for (const auto& enemy : enemys)
        if (enemy) FactoryObject::Despawn(Enemy::kPoolName, &enemy->gameObject(), 0.0f);
}

engine::Async<void> SpawnEnemy::RunWavePipeline(SpawnInfo spawnInfo, engine::CancellationToken token) {
    engine::Log::Info("WAVE SYSTEM START");
    axisX = spawnInfo.axisX;
    axisY = spawnInfo.axisY;
    co_await DelayPauseAware(kWaveStartDelay, token);

    const WaveInfo& wave = spawnInfo.waveInfo[waveIndex];
    WaveEvents::InvokeWaveStart(waveIndex + 1);
    engine::Log::Info("=== WAVE " + std::to_string(waveIndex + 1) + " START ===");
    co_await RunTurnPipeline(wave, token);

    engine::Log::Info("Waiting all enemies died...");
    co_await WaitWaveClean(token);

    // Advanced before the events, so a listener that reads GoldInWave() gets the next wave's. In a
    // plan of 3, finishing the first wave sets 1 and announces 2; finishing the last sets 3 and
    // raises the final event.
    waveIndex += 1;
    if (waveIndex < static_cast<int>(spawnInfo.waveInfo.size())) {
        WaveEvents::InvokeWaveCompleted(waveIndex + 1);
        engine::Log::Info("=== WAVE " + std::to_string(waveIndex) + " COMPLETE ===");
    } else {
        WaveEvents::InvokeAllWavesCompleted();
        engine::Log::Info("=== ALL WAVES COMPLETE ===");
    }
}

engine::Async<void> SpawnEnemy::RunTurnPipeline(WaveInfo wave, engine::CancellationToken token) {
    float turnTimer = 0;
    for (size_t turnIndex = 0; turnIndex < wave.turnInfo.size(); ++turnIndex) {
        const TurnInfo& turn = wave.turnInfo[turnIndex];
        // Named, not a temporary of the co_await: g++ 12 destroys a closure made inside a co_await
        // expression twice when the frame is destroyed while it waits.
        engine::Suspension unpaused = engine::async::WaitUntil([] { return !GamePaused(); }, token);
        // A delay of zero returns without yielding, so without this wait such a turn would spawn
        // during a pause.
        co_await unpaused;
        // Spawn times count from the wave's start, so only the difference is waited: turns at 0, 4
        // and 5.5 wait 0, 4 and 1.5 seconds.
        co_await DelayPauseAware(std::max(0.0f, turn.timeSpawn - turnTimer), token);
        turnTimer = turn.timeSpawn;
        SpawnTurn(turn);
        engine::Log::Info("Turn " + std::to_string(turnIndex + 1) + " spawned at t=" + FloatText(turnTimer));
    }
}

engine::Async<void> SpawnEnemy::DelayPauseAware(float seconds, engine::CancellationToken token) {
    float timer = 0;
    while (timer < seconds) {
        co_await engine::async::Yield(token);
        // Paused frames add nothing. With frames of 0.3 s, a delay of 1 s ends after the fourth
        // unpaused frame, at 1.2 s.
        if (!GamePaused()) timer += engine::Time::DeltaTime();
    }
}

engine::Async<void> SpawnEnemy::WaitWaveClean(engine::CancellationToken token) {
    engine::Suspension clean = engine::async::WaitUntil([] { return EnemyTracker::aliveEnemy == 0; }, token);
    co_await clean;
}

void SpawnEnemy::SpawnTurn(const TurnInfo& turn) {
    for (int id : turn.idEnemys) {
        Enemy* enemy = FactoryObject::Spawn<Enemy>(Enemy::kPoolName, "Enemy_" + std::to_string(id), spawnEnemy.Get());
        if (!enemy) continue;
        // Copied before Initialize runs, so SetUp receives the stats as they were at the spawn.
        CharacterStats stats = enemy->originalStats;
        enemy->transform().SetPosition(GetSpawnPoint(turn.directionType));
        enemy->Initialize();
        enemy->SetUp(stats);
        enemys.emplace_back(enemy);
    }
}

glm::vec3 SpawnEnemy::GetSpawnPoint(DirectionType type) {
    engine::Random& random = engine::Runtime::Current().random();
    // Both coordinates are drawn whatever the edge, so each call takes two numbers from the shared
    // generator.
    int rx = random.Range(-axisX, 3 * axisX);
    int ry = random.Range(-2 * axisY, 4 * axisY);
    auto point = [](int x, int y) { return glm::vec3(static_cast<float>(x), static_cast<float>(y), 0); };
    switch (type) {
        case DirectionType::Left: return point(-axisX, ry);
        case DirectionType::Right: return point(3 * axisX, ry);
        case DirectionType::Top: return point(rx, 4 * axisY);
        case DirectionType::Bottom: return point(rx, -2 * axisY);
        // The centre of the rectangle: axes 5 and 3 give x from -5 to 15, y from -6 to 12 and the
        // point (5, 3).
        default: return point(axisX, axisY);
    }
}
