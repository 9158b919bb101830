/*
 * Runs planned waves through the enemy spawner in a battle scene and checks the lines it writes,
 * their times, the wave events raised and the enemies left on the field. A test builds a plan of
 * waves and turns, starts it through the spawner or the level, and steps frames until a known line
 * appears. It then pauses, kills, stops or loses, and compares what follows. The wave events and
 * the alive and experience counters are static, so they are read without going through the scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Scripts/Common/AnimationHandle.h"
#include "Scripts/Common/FactoryObject.h"
#include "Scripts/Enemy/Enemy.h"
#include "Scripts/Enemy/EnemyTracker.h"
#include "Scripts/Level/WaveEvents.h"
#include "engine/animation/SkeletonAnimation.h"
#include "support/BattleScene.h"
#include "support/ScriptedRandom.h"

using testing_support::BattleScene;
using testing_support::kFrame;
using testing_support::Plan;
using testing_support::Turn;

namespace {

// The spawner's own lines, in order.
std::vector<std::string> WaveLines(const BattleScene& scene) {
    // Other text in the scene's log is dropped, so a test can compare the whole list, or its size,
    // without depending on what else writes there.
    std::vector<std::string> wave;
    for (const auto& line : scene.lines) {
        const std::string& text = line.text;
        if (text == "WAVE SYSTEM START" || text.starts_with("=== ") || text.starts_with("Turn ") ||
            text == "Waiting all enemies died...")
            wave.push_back(text);
    }
    return wave;
}

// The wave events as they are raised.
struct EventRecord {
    // The handlers capture this, so a record has to stay where it was made. The list comes before
    // the connections because members are built in order and destroyed in reverse: it exists
    // before a handler can run and outlives the connections.
    std::vector<std::string> events;
    engine::Event<int>::Connection start =
        WaveEvents::OnWaveStart.Connect([this](int wave) { events.push_back("start " + std::to_string(wave)); });
    engine::Event<int>::Connection completed = WaveEvents::OnWaveCompleted.Connect(
        [this](int wave) { events.push_back("completed " + std::to_string(wave)); });
    engine::Event<>::Connection all =
        WaveEvents::OnAllWavesCompleted.Connect([this] { events.push_back("all completed"); });
};

// Steps until the line has been written, at most seconds long.
bool StepUntil(BattleScene& scene, const std::string& text, float seconds = 30) {
    // The count is checked before each step, so a line that is already in the log ends the wait
    // without a frame passing. A test that waits for the same line twice has to clear the log in
    // between.
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame) && scene.Count(text) == 0; ++frame) scene.Step();
    return scene.Count(text) > 0;
}

}  // namespace

TEST(SpawnEnemy, TurnsComeAtTheirSpawnTimesAfterTwoSecondsAndTheWaveEndsWhenClean) {
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 2), Turn(5, 1), Turn(5, 0)})}));
    double t0 = engine::Time::GameTime();
    scene.spawner().StartSpawning();

    ASSERT_TRUE(StepUntil(scene, "Waiting all enemies died..."));
    EXPECT_EQ(WaveLines(scene), (std::vector<std::string>{"WAVE SYSTEM START", "=== WAVE 1 START ===",
                                                           "Turn 1 spawned at t=0", "Turn 2 spawned at t=5",
                                                           "Turn 3 spawned at t=5", "Waiting all enemies died..."}));
    // The two seconds are the delay between the start and the first wave.
    EXPECT_DOUBLE_EQ(scene.TimeOf("=== WAVE 1 START ==="), t0 + 2);
    // Each turn waits one frame for its pause check, then its time from the turn before.
    EXPECT_DOUBLE_EQ(scene.TimeOf("Turn 1 spawned at t=0"), t0 + 2 + kFrame);
    // Spawn times count from the start of the wave, not from the previous turn. Turn 2 comes after
    // 2 s, two pause-check frames and 5 s; turn 3 has the same time, so it adds no wait beyond its
    // own frame.
    EXPECT_DOUBLE_EQ(scene.TimeOf("Turn 2 spawned at t=5"), t0 + 2 + 2 * kFrame + 5);
    EXPECT_DOUBLE_EQ(scene.TimeOf("Turn 3 spawned at t=5"), t0 + 2 + 3 * kFrame + 5);
    // Two enemies, one and none make three: a turn without enemies still writes its line but adds
    // nobody.
    EXPECT_EQ(scene.spawner().enemys.size(), 3u);
    EXPECT_EQ(EnemyTracker::aliveEnemy, 3);

    // With all turns spawned, time alone must not end the wave; it stays open while enemies live.
    scene.StepSeconds(3);
    EXPECT_EQ(scene.Count("=== ALL WAVES COMPLETE ==="), 0);
    scene.KillAll();
    EXPECT_TRUE(scene.spawner().enemys.empty());
    // The spawner needs one more frame to notice that the field is empty.
    scene.Step();
    EXPECT_EQ(scene.Count("=== ALL WAVES COMPLETE ==="), 1);
}

struct PauseCase {
    const char* name;
    float pauseAt;  // seconds after the start
    std::vector<double> expected;  // wave start, turn 1, turn 2, after the start
};

class SpawnEnemyPause : public ::testing::TestWithParam<PauseCase> {};

// A ten-second pause is put at a chosen moment, and each line must shift by the part of the pause
// that fell before it.
TEST_P(SpawnEnemyPause, PausedFramesDoNotCount) {
    const PauseCase& c = GetParam();
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 1), Turn(3, 1)})}));
    double t0 = engine::Time::GameTime();
    scene.spawner().StartSpawning();
    scene.StepSeconds(c.pauseAt);
    scene.game().PauseGame();
    scene.StepSeconds(10);
    scene.game().ResumeGame();
    ASSERT_TRUE(StepUntil(scene, "Turn 2 spawned at t=3"));
    EXPECT_DOUBLE_EQ(scene.TimeOf("=== WAVE 1 START ===") - t0, c.expected[0]);
    EXPECT_DOUBLE_EQ(scene.TimeOf("Turn 1 spawned at t=0") - t0, c.expected[1]);
    EXPECT_DOUBLE_EQ(scene.TimeOf("Turn 2 spawned at t=3") - t0, c.expected[2]);
}

// A pause after 1 s falls in the start delay, so everything moves by ten: the wave at 2 + 10 = 12
// and turn 2 at 12 + 3 = 15, plus its two frames. A pause after 3 s leaves the wave at 2 and turn
// 1 one frame later, and only turn 2 moves, from 5 to 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnEnemyPause,
    ::testing::Values(PauseCase{"DuringTheStartDelay", 1, {12, 12 + kFrame, 15 + 2 * kFrame}},
                      PauseCase{"BetweenTwoTurns", 3, {2, 2 + kFrame, 15 + 2 * kFrame}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpawnEnemy, AnEnemyKilledDuringAPausePlaysItsDeathOnceTheGameResumes) {
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 2)})}));
    scene.spawner().StartSpawning();
    ASSERT_TRUE(StepUntil(scene, "Waiting all enemies died..."));
    // Both enemies are picked while they are alive, because the dead are taken off the spawner's
    // list.
    Enemy& killed = *scene.spawner().enemys.front();
    Enemy& alive = *scene.spawner().enemys.back();
    auto deathTime = [&] { return killed.animEnemy->skeletonAnimation()->state().GetCurrent(0)->trackTime(); };

    scene.game().PauseGame();
    killed.Die();  // a ball in flight, or a shot on a delayed call
    scene.Step(8);
    // The time is sampled after some paused frames, so the check is that it stands still, not that
    // it is zero.
    float frozen = deathTime();
    scene.Step(8);
    EXPECT_EQ(deathTime(), frozen) << "held by the pause";

    scene.game().ResumeGame();
    scene.Step(8);
    EXPECT_GT(deathTime(), frozen);
    // The survivor must also have been released by the resume.
    EXPECT_FALSE(alive.paused());
}

TEST(SpawnEnemy, APauseWhileWaitingForACleanWaveOnlyStopsTheEnemies) {
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 1)})}));
    scene.spawner().StartSpawning();
    ASSERT_TRUE(StepUntil(scene, "Waiting all enemies died..."));
    scene.StepSeconds(0.5f);
    Enemy& enemy = *scene.spawner().enemys.front();
    scene.game().PauseGame();
    // Read after the pause and before any further frame, so ten seconds of stepping must leave
    // exactly this position.
    glm::vec3 stoppedAt = enemy.transform().position();
    scene.StepSeconds(10);
    EXPECT_EQ(enemy.transform().position(), stoppedAt);
    scene.game().ResumeGame();
    scene.Step(4);
    EXPECT_NE(enemy.transform().position(), stoppedAt);
    // The wait for a clean wave must still work after the pause: one frame after the last death
    // the plan is complete.
    scene.KillAll();
    scene.Step();
    EXPECT_EQ(scene.Count("=== ALL WAVES COMPLETE ==="), 1);
}

struct EdgeCase {
    const char* name;
    DirectionType edge;
    glm::vec3 point;  // with rx = 5 and ry = -1 drawn, axisX 3 and axisY 2
};

class SpawnEnemyEdge : public ::testing::TestWithParam<EdgeCase> {};

// With axes 3 and 2, x is drawn from -3 up to 9 and y from -4 up to 8. The edge then replaces one
// of them: Left turns the drawn (5, -1) into (-3, -1), and Top turns it into (5, 8). An unknown
// edge ignores both draws and gives (3, 2).
TEST_P(SpawnEnemyEdge, EveryEnemyDrawsXThenYAndStandsOnItsTurnsEdge) {
    const EdgeCase& c = GetParam();
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 2, c.edge)})}, 3, 2));
    // The script has to be in place before the spawner draws. It holds an x and a y for each of
    // the two enemies, the same pair twice so that both should stand on one point.
    auto& random = testing_support::ScriptedRandom::Install(engine::Runtime::Current().random(), {5, -1, 5, -1});
    scene.spawner().StartSpawning();
    ASSERT_TRUE(StepUntil(scene, "Turn 1 spawned at t=0"));

    // Four draws are expected for every edge, even where a drawn value ends up unused. Changing
    // the number or order of draws would shift each later value of the sequence.
    ASSERT_EQ(random.made.size(), 4u);
    for (int i = 0; i < 4; i += 2) {
        EXPECT_EQ(random.made[i].minInclusive, -3);
        EXPECT_EQ(random.made[i].maxExclusive, 9);
        EXPECT_EQ(random.made[i + 1].minInclusive, -4);
        EXPECT_EQ(random.made[i + 1].maxExclusive, 8);
    }
    for (const auto& enemy : scene.spawner().enemys) EXPECT_EQ(enemy->transform().position(), c.point);
}

INSTANTIATE_TEST_SUITE_P(Edges, SpawnEnemyEdge,
                         ::testing::Values(EdgeCase{"Left", DirectionType::Left, {-3, -1, 0}},
                                           EdgeCase{"Right", DirectionType::Right, {9, -1, 0}},
                                           EdgeCase{"Top", DirectionType::Top, {5, 8, 0}},
                                           EdgeCase{"Bottom", DirectionType::Bottom, {5, -4, 0}},
                                           EdgeCase{"Unknown", static_cast<DirectionType>(7), {3, 2, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The completed event carries the number of the wave to come, so clearing wave 1 raises "completed
// 2". Clearing the last wave raises only "all completed".
TEST(SpawnEnemy, ThreeWavesRaiseTheirEventsInOrderWithTheirNumbers) {
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 1)}), WaveInfo(20, {Turn(0, 1)}), WaveInfo(30, {Turn(0, 1)})}));
    EventRecord record;
    for (int wave = 1; wave <= 3; ++wave) {
        scene.level().StartBattle();
        ASSERT_TRUE(StepUntil(scene, "=== WAVE " + std::to_string(wave) + " START ==="));
        // A turn at time 0 spawns one frame after the wave's start line. Without this step the
        // kill would find no enemy of the new wave.
        scene.Step();
        scene.KillAll();
        scene.Step();
    }
    EXPECT_EQ(record.events, (std::vector<std::string>{"start 1", "completed 2", "start 2", "completed 3", "start 3",
                                                       "all completed"}));
    for (const char* line : {"=== WAVE 1 COMPLETE ===", "=== WAVE 2 COMPLETE ===", "=== ALL WAVES COMPLETE ==="})
        EXPECT_EQ(scene.Count(line), 1) << line;
    EXPECT_EQ(scene.Count("=== WAVE 3 COMPLETE ==="), 0);
}

TEST(SpawnEnemy, TheWaveIsCleanAsSoonAsItsLastEnemyStartsDying) {
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 1)}), WaveInfo(20, {Turn(0, 1)})}));
    scene.level().StartBattle();
    ASSERT_TRUE(StepUntil(scene, "Waiting all enemies died..."));
    // A handle is kept because the test asks later whether the enemy still exists, which a plain
    // reference could not tell.
    engine::Handle<Enemy> body = scene.spawner().enemys.front();
    body->Die();
    scene.Step();
    EXPECT_EQ(scene.Count("=== WAVE 1 COMPLETE ==="), 1);
    ASSERT_TRUE(body);  // still on the field, playing its death
    scene.StepSeconds(Enemy::kBodyLingers);
    EXPECT_FALSE(body);
}

TEST(SpawnEnemy, StoppingMidWaveEndsItSilentlyAndTheNextStartRunsTheSameWaveAgain) {
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 2), Turn(4, 1)}), WaveInfo(20, {Turn(0, 1)})}));
    EventRecord record;
    scene.spawner().StartSpawning();
    ASSERT_TRUE(StepUntil(scene, "Turn 1 spawned at t=0"));
    // A copy of the list, since stopping empties the spawner's own and the killed enemies are
    // still to be checked.
    EnemyList spawned = scene.spawner().enemys;

    scene.spawner().StopSpawning();
    EXPECT_TRUE(scene.spawner().enemys.empty());
    for (const auto& enemy : spawned) EXPECT_EQ(enemy->enemyStatus(), EnemyStatus::Die);
    size_t linesAtStop = WaveLines(scene).size();
    // Ten seconds go well past turn 2 at 4 s, so a spawner that kept running would have written
    // more lines.
    scene.StepSeconds(10);
    EXPECT_EQ(WaveLines(scene).size(), linesAtStop);
    EXPECT_EQ(record.events, (std::vector<std::string>{"start 1"}));
    // The index does not move on when a wave is stopped, which is why the next start repeats wave
    // 1.
    EXPECT_EQ(scene.spawner().waveIndex, 0);

    // Without clearing, the wait below would end at once on the turn line of the first run.
    scene.lines.clear();
    double t0 = engine::Time::GameTime();
    scene.spawner().StartSpawning();
    ASSERT_TRUE(StepUntil(scene, "Turn 1 spawned at t=0"));
    EXPECT_DOUBLE_EQ(scene.TimeOf("=== WAVE 1 START ==="), t0 + 2);
    EXPECT_EQ(record.events, (std::vector<std::string>{"start 1", "start 1"}));
}

TEST(SpawnEnemy, ALossMidWaveKillsTheEnemiesWithoutExperienceOrACompletion) {
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 2), Turn(4, 1)}), WaveInfo(20, {Turn(0, 1)})}));
    EventRecord record;
    int barUpdates = 0;
    auto bar = EnemyTracker::UpExpBarAction.Connect([&](float) { ++barUpdates; });
    scene.level().StartBattle();
    ASSERT_TRUE(StepUntil(scene, "Turn 1 spawned at t=0"));
    // Only the current wave counts: 2 + 1 enemies, without the one of wave 2.
    EXPECT_EQ(scene.level().enemyCount, 3);

    // Damage equal to the full starting health loses the level at once, and the checks up to the
    // step below hold within the same frame.
    scene.level().TakeDamage(LevelController::kStartHealth);
    EXPECT_EQ(LevelController::levelState(), ELevelState::End);
    EXPECT_TRUE(scene.spawner().enemys.empty());
    EXPECT_EQ(EnemyTracker::aliveEnemy, 0);
    EXPECT_EQ(EnemyTracker::totalExp, 0);
    EXPECT_EQ(barUpdates, 0);
    EXPECT_EQ(scene.level().enemyCount, 1);  // the two killed are counted down
    scene.StepSeconds(10);
    EXPECT_EQ(record.events, (std::vector<std::string>{"start 1"}));
    EXPECT_EQ(scene.Count("Turn 2 spawned at t=4"), 0);
    EXPECT_EQ(scene.Count("Waiting all enemies died..."), 0);
}

// Every enemy id of the shipped levels must spawn from the pool of the real game scene, so a plan
// naming an enemy without a template fails here. The set tries each id once.
TEST(SpawnEnemy, EveryEnemyOfTheShippedPlansHasATemplateInThePool) {
    testing_support::GameSceneRun run;
    const auto& levels = testing_support::ShippedData().levelContainerSO.levelInfos;
    std::set<int> ids;
    for (const auto& level : levels)
        for (const auto& wave : level.spawnInfo.waveInfo)
            for (const auto& turn : wave.turnInfo) ids.insert(turn.idEnemys.begin(), turn.idEnemys.end());
    // An empty plan would let the loop below pass without checking anything.
    ASSERT_FALSE(ids.empty());
    for (int id : ids)
        EXPECT_NE(FactoryObject::Spawn<Enemy>(Enemy::kPoolName, "Enemy_" + std::to_string(id)), nullptr) << id;
}
