/*
 * Steps enemies frame by frame and checks where they walk and stop, when their attacks reach the
 * base and what a pause freezes. A frame is 1/64 s and an enemy walks 1 unit a second, so many
 * expectations are exact frame counts and positions. An attack goes from the enemy's timer to an
 * animation, and the base loses health on that animation's event. AttackTimes records the frames
 * of those losses, and PauseTest keeps its enemies on a spawner's list so that pausing reaches
 * them.
 */
#include <cmath>
#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Enemy/EnemyController.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "engine/core/Time.h"
#include "support/EnemyField.h"
#include "support/ScriptedRandom.h"

using testing_support::EnemyField;
using testing_support::kFrame;
using testing_support::ScriptedRandom;

namespace {

struct EnemyMovementTest : ::testing::Test, EnemyField {
    // Frames stepped until the enemy stops moving (at most `limit`).
    int StepUntilStill(Enemy& enemy, int limit = 2000) {
        // Returns how many frames moved the enemy: 0 if the first step already leaves it in place,
        // limit if it never stood still. The exact comparison works because a standing enemy's
        // position is not touched.
        for (int frame = 0; frame < limit; ++frame) {
            glm::vec3 before = enemy.transform().position();
            t.Step();
            if (enemy.transform().position() == before) return frame;
        }
        return limit;
    }
};

// ---- walking and stopping at the board ----

struct ApproachCase {
    const char* name;
    glm::vec3 start;
    // Where the reach box (half size 0.75) first touches the rectangle [-0.5, 3.5]²: the centre
    // stops within one frame's step past this line.
    glm::vec2 stop;
};
// The lines follow from the half size: -0.5 - 0.75 = -1.25 and 3.5 + 0.75 = 4.25. The other
// coordinate starts at 2, level with the middle of the board, so the walk across the screen is
// along one axis.
const ApproachCase kApproaches[] = {
    {"FromTheLeft", {-6, 2, 0}, {-1.25f, 2}},
    {"FromTheRight", {10, 2, 0}, {4.25f, 2}},
    {"FromBelow", {2, -6, 0}, {2, -1.25f}},
    {"FromAbove", {2, 10, 0}, {2, 4.25f}},
};

struct ApproachTest : EnemyMovementTest, ::testing::WithParamInterface<ApproachCase> {};

TEST_P(ApproachTest, WalksTowardTheBoardAndStandsWhereItsReachBoxTouchesIt) {
    EnemyController* enemy = Spawn(GetParam().start);
    t.Step();
    EXPECT_EQ(enemy->enemyStatus(), EnemyStatus::Move);
    StepUntilStill(*enemy);

    glm::vec3 stood = enemy->transform().position();
    float step = enemy->originalStats.speed * kFrame;
    EXPECT_NEAR(stood.x, GetParam().stop.x, step);
    EXPECT_NEAR(stood.y, GetParam().stop.y, step);
    // Longer than the 2 s between attacks, so at least one attack starts here and must not shift
    // the enemy.
    t.StepSeconds(3);
    EXPECT_EQ(enemy->transform().position(), stood);
    EXPECT_EQ(enemy->enemyStatus(), EnemyStatus::Attack);
}

INSTANTIATE_TEST_SUITE_P(Sides, ApproachTest, ::testing::ValuesIn(kApproaches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyMovementTest, WalksAtItsSpeedStraightAtTheMiddleOfTheBoard) {
    EnemyController* enemy = SpawnLeft(-6);
    // The z of 0 holds only before the first step. Walking rewrites it from the height, 0.01 * 2 -
    // 1 = -0.98, which is the depth expected below.
    EXPECT_EQ(enemy->targetPosition, glm::vec3(2, 2, 0));
    t.Step(64);
    EXPECT_EQ(enemy->transform().position(), glm::vec3(-5, 2, -0.98f));
}

// With a depth of 0.01 * y - 1, the starting heights 0.5 and 3.5 give -0.995 and -0.965. The two
// close in on the middle as they walk but keep their order.
TEST_F(EnemyMovementTest, EnemiesLowerOnTheScreenSinkToASmallerDepth) {
    EnemyController* low = Spawn({-6, 0.5f, 0});
    EnemyController* high = Spawn({-6, 3.5f, 0});
    t.Step(100);
    float y = high->transform().position().y;
    t.Step();
    EXPECT_EQ(high->targetPosition.z, 0.01f * y - 1) << "rewritten from the height before the step";
    EXPECT_LT(low->transform().position().z, high->transform().position().z);
    EXPECT_LT(high->transform().position().z, 0);
}

struct EdgeCase {
    float gap;  // between the reach box's right edge and the board's left edge
    bool stands;
};
struct ReachEdgeTest : EnemyMovementTest, ::testing::WithParamInterface<EdgeCase> {};

// Touching counts as reach. With no gap the box's right edge is at -1.25 + 0.75 = -0.5, right on
// the board's edge, and the enemy stays; one frame's distance farther out it walks. A frame of
// 1/64 is exact in binary floating point, so rounding cannot tip either case.
TEST_P(ReachEdgeTest, AReachBoxThatOnlyTouchesTheEdgeIsInReach) {
    EnemyController* enemy = SpawnLeft(-1.25f - GetParam().gap);
    glm::vec3 start = enemy->transform().position();
    t.Step();
    EXPECT_EQ(enemy->transform().position() == start, GetParam().stands);
}

INSTANTIATE_TEST_SUITE_P(Gaps, ReachEdgeTest, ::testing::Values(EdgeCase{0, true}, EdgeCase{kFrame, false}));

TEST_F(EnemyMovementTest, ALargerRangeReachesFarther) {
    EnemyController* enemy = SpawnLeft(-6);
    // Changed after the spawn, so the walk has to read the range from the runtime stats. The stop
    // moves out to -0.5 - 1.5 = -2.
    enemy->runtimeStats.range = 2;  // half size 1.5
    StepUntilStill(*enemy);
    EXPECT_NEAR(enemy->transform().position().x, -2.0f, kFrame);
}

struct FacingCase {
    const char* name;
    glm::vec3 start;
    float startScaleX;
    float scaleX;
};
const FacingCase kFacings[] = {
    {"WalkingRightFacesRight", {-6, 2, 0}, -1, 1},
    {"WalkingLeftFacesLeft", {10, 2, 0}, 1, -1},
    {"NearlyStraightUpKeepsLeft", {2.005f, -6, 0}, -1, -1},
    {"NearlyStraightDownKeepsRight", {1.995f, 10, 0}, 1, 1},
};
struct FacingTest : EnemyMovementTest, ::testing::WithParamInterface<FacingCase> {};

TEST_P(FacingTest, FacesTheWayItWalksUnlessTheSideStepIsTiny) {
    EnemyController* enemy = Spawn(GetParam().start);
    // A size of 2 shows that turning changes only the sign of x; a turn that wrote plain 1 or -1
    // would lose the size.
    enemy->transform().SetLocalScale({2 * GetParam().startScaleX, 2, 1});
    t.Step();
    EXPECT_EQ(enemy->transform().localScale(), glm::vec3(2 * GetParam().scaleX, 2, 1)) << "the size is kept";
}

INSTANTIATE_TEST_SUITE_P(Walks, FacingTest, ::testing::ValuesIn(kFacings),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- attacks on the base ----

struct AttackTimes : EnemyMovementTest {
    // The frames (counted from the first step) on which the base lost health, and by how much.
    std::vector<std::pair<int, int>> HitsOverFrames(int frames) {
        // Steps one frame at a time to date each loss. Two hits on the same frame would appear as
        // one entry with their sum.
        std::vector<std::pair<int, int>> hits;
        for (int frame = 1; frame <= frames; ++frame) {
            int before = level->mainHealth;
            t.Step();
            if (level->mainHealth != before) hits.push_back({frame, before - level->mainHealth});
        }
        return hits;
    }
};

// Three hits of 3 take the base from 50 to 41. A fourth attack would start on frame 512, beyond
// the 420 stepped here.
TEST_F(AttackTimes, AnEnemyInReachStartsAnAttackEveryAtkSpeedAndEachLandsOnItsEvent) {
    EnemyController* enemy = SpawnLeft(-1.25f);
    // Attacks start on frames 128, 256, 384 (2 s apart; the timer starts at 0); the event comes
    // 0.25 s (16 frames) into each.
    auto hits = HitsOverFrames(420);
    std::vector<std::pair<int, int>> expected{{144, 3}, {272, 3}, {400, 3}};
    EXPECT_EQ(hits, expected);
    EXPECT_EQ(level->mainHealth, 41);
    EXPECT_EQ(healthBar->healthText->text, "41/50");
    EXPECT_EQ(enemy->enemyStatus(), EnemyStatus::Attack);
}

TEST_F(AttackTimes, BetweenAttacksTheSkeletonShowsItsSetupPose) {
    EnemyController* enemy = SpawnLeft(-1.25f);
    t.Step(128);
    engine::TrackEntry* attack = enemy->animEnemy->skeletonAnimation()->state().GetCurrent(0);
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->animation().name, "attack");
    t.Step(40);  // past the attack's 0.5 s
    engine::TrackEntry* after = enemy->animEnemy->skeletonAnimation()->state().GetCurrent(0);
    // An empty track and a track playing the empty animation both leave the setup pose, so either
    // is accepted.
    EXPECT_TRUE(!after || after->IsEmptyAnimation());
}

TEST_F(AttackTimes, AnEnemyThatWalkedLongEnoughAttacksOnTheFrameOfContact) {
    // The timer also runs while walking, so it is past the 2 s an attack needs well before
    // contact. After 256 frames the enemy is at -1.25 but still in Move, because reach is looked
    // at before the step is taken; the next frame finds it in reach and attacks without a further
    // wait.
    EnemyController* enemy = SpawnLeft(-1.25f - 4);  // 4 s of walking, 256 frames
    t.Step(256);
    EXPECT_EQ(enemy->enemyStatus(), EnemyStatus::Move);
    t.Step();
    EXPECT_EQ(enemy->enemyStatus(), EnemyStatus::Attack);
    // Starting the attack puts the timer back to zero, so the 4 s of walking do not earn a second
    // one straight away.
    EXPECT_EQ(enemy->checkAttackTimer, 0);
}

TEST_F(AttackTimes, OnlyTheAttackEventHitsTheBase) {
    EnemyController* enemy = SpawnLeft(-1.25f);
    // Ties the hit to another event of the same animation. That one comes 24 frames in, so the hit
    // moves from frame 144 to 128 + 24 = 152, and the event on frame 144 no longer takes health.
    enemy->eventAttack = "swish";
    auto hits = HitsOverFrames(160);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].first, 152);  // 0.375 s into the attack
}

struct MissCase {
    int missCard;
    std::deque<int> draws;
    int hits;  // of three attacks
};
struct MissCardTest : AttackTimes, ::testing::WithParamInterface<MissCase> {};

// An attack is dodged when its draw is below the card's value. With 30, a draw of 29 dodges, 30
// hits and 0 dodges, which leaves one hit. With 0 even a draw of 0 hits, and with 100 even 99
// dodges.
TEST_P(MissCardTest, TheMissCardDodgesAttacksByItsRoll) {
    SetCard(PowerCardType::IncreaseMiss, GetParam().missCard);
    ScriptedRandom& random = ScriptedRandom::Install(t.runtime.random(), GetParam().draws);
    SpawnLeft(-1.25f);
    EXPECT_EQ(static_cast<int>(HitsOverFrames(420).size()), GetParam().hits);
    ASSERT_EQ(random.made.size(), 3u) << "every attack rolls, whatever the card";
    EXPECT_EQ(random.made[0].minInclusive, 0);
    EXPECT_EQ(random.made[0].maxExclusive, 100);
}

INSTANTIATE_TEST_SUITE_P(Cards, MissCardTest,
                         ::testing::Values(MissCase{100, {99, 99, 99}, 0}, MissCase{0, {0, 0, 0}, 3},
                                           MissCase{30, {29, 30, 0}, 1}));

TEST_F(AttackTimes, AHitThatEmptiesTheBaseLeavesItAtZero) {
    EnemyController* enemy = SpawnLeft(-1.25f);
    enemy->runtimeStats.damage = 60;
    // Long enough for the first event on frame 144. The 60 damage is more than the base's 50, so
    // the text and the bar must show the floored value and not -10.
    HitsOverFrames(150);
    EXPECT_EQ(level->mainHealth, 0);
    EXPECT_EQ(healthBar->healthText->text, "0/50");
    EXPECT_EQ(healthBar->fillBar->fillAmount, 0);
}

// ---- the game's pause ----

struct PauseTest : EnemyMovementTest {
    // A pause has two halves: the game state, which an enemy started later picks up, and the
    // spawner's call, which reaches the enemies on its list.
    void Pause() {
        game->SwitchGameState(GameState::Pause);
        spawner->PauseEnemes();
    }
    void Resume() {
        game->SwitchGameState(GameState::Playing);
        spawner->ResumeEnemies();
    }
    EnemyController* SpawnListed(glm::vec3 position) {
        EnemyController* enemy = Spawn(position);
        // Spawn alone does not enter the enemy in this spawner's list; without the entry, the
        // pause and resume calls would pass it by.
        spawner->enemys.emplace_back(enemy);
        return enemy;
    }
    float TimeScale(Enemy& enemy) { return enemy.animEnemy->skeletonAnimation()->state().TimeScale(); }

    SpawnEnemy* spawner = t.scene().CreateGameObject("SpawnEnemy")->AddComponent<SpawnEnemy>();
};

TEST_F(PauseTest, APausedEnemyNeitherMovesNorCountsTowardItsAttackAndItsSkeletonIsFrozen) {
    // The z values here are already 0.01 * y - 1, so the walk does not have to change the depth.
    EnemyController* walker = SpawnListed({-6, 2, -0.98f});
    EnemyController* attacker = SpawnListed({-1.25f, 1, -0.99f});
    // Leaves the attacker 8 frames short of its first attack, so a timer that ran on during the
    // pause would soon show as a hit.
    t.Step(120);
    glm::vec3 walked = walker->transform().position();
    float timer = attacker->checkAttackTimer;

    Pause();
    t.StepSeconds(10);
    EXPECT_EQ(walker->transform().position(), walked);
    EXPECT_EQ(attacker->checkAttackTimer, timer);
    EXPECT_EQ(level->mainHealth, 50);
    EXPECT_EQ(TimeScale(*walker), 0);
    EXPECT_EQ(walker->runtimeStats.speed, 0);

    Resume();
    t.Step(8);  // the attack starts at 128 unpaused frames, its event 16 frames later
    EXPECT_EQ(attacker->enemyStatus(), EnemyStatus::Attack);
    t.Step(16);
    EXPECT_EQ(level->mainHealth, 47);
    EXPECT_GT(walker->transform().position().x, walked.x);
}

TEST_F(PauseTest, AnAttackUnderWayWhenThePauseComesLandsOnlyAfterTheResume) {
    EnemyController* attacker = SpawnListed({-1.25f, 2, -0.98f});
    t.Step(130);  // two frames into the attack
    Pause();
    t.StepSeconds(5);
    EXPECT_EQ(level->mainHealth, 50) << "a frozen skeleton raises no event";
    Resume();
    // The event comes 16 frames into the attack and two had passed before the pause, so 14 more
    // reach it.
    t.Step(14);
    EXPECT_EQ(level->mainHealth, 47);
    EXPECT_EQ(attacker->enemyStatus(), EnemyStatus::Attack);
}

struct SlowCase {
    float factor;
};
struct ResumeKeepsTheSlowTest : PauseTest, ::testing::WithParamInterface<SlowCase> {};

// The factor of 0 is the telling case: such an enemy looks the same paused or not, and the resume
// has to give it back 0, not its full speed.
TEST_P(ResumeKeepsTheSlowTest, AResumeBringsBackTheSpeedAndTimeScaleTheEnemyHad) {
    EnemyController* enemy = SpawnListed({-6, 2, -0.98f});
    enemy->SetControllerSpeed(GetParam().factor);
    Pause();
    t.Step(10);
    Resume();

    EXPECT_EQ(enemy->runtimeStats.speed, enemy->originalStats.speed * GetParam().factor);
    EXPECT_EQ(TimeScale(*enemy), GetParam().factor);
    glm::vec3 before = enemy->transform().position();
    t.Step(64);
    // At speed 1 times the factor, 64 frames cover the factor itself in units: 0.5 moves half a
    // unit. The tolerance allows for rounding over the steps.
    EXPECT_NEAR(enemy->transform().position().x - before.x, GetParam().factor, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Factors, ResumeKeepsTheSlowTest, ::testing::Values(SlowCase{0.5f}, SlowCase{0}, SlowCase{1}));

TEST_F(PauseTest, ASlowThatEndsDuringThePauseLeavesTheEnemyFrozenUntilTheResume) {
    EnemyController* enemy = SpawnListed({-6, 2, -0.98f});
    enemy->SetControllerSpeed(0.7f);
    Pause();
    // The new factor is noted during the pause but takes effect on the resume; applied at once, it
    // would set the enemy walking in a paused game.
    enemy->SetControllerSpeed(1);
    EXPECT_EQ(enemy->runtimeStats.speed, 0);
    EXPECT_EQ(TimeScale(*enemy), 0);
    Resume();
    EXPECT_EQ(enemy->runtimeStats.speed, 1);
    EXPECT_EQ(TimeScale(*enemy), 1);
}

TEST_F(PauseTest, PauseAndResumeLeaveDyingEnemiesAlone) {
    EnemyController* dying = SpawnListed({-6, 2, -0.98f});
    // Dies before the pause but stays on the spawner's list, so the pause comes across it and has
    // to leave it out.
    dying->Die();
    Pause();
    EXPECT_FALSE(dying->paused());
    EXPECT_EQ(TimeScale(*dying), 1) << "the death animation plays on";
    Resume();
}

TEST_F(PauseTest, AnEnemyStartedDuringAPauseWaitsForTheResume) {
    // Paused before the enemy exists, so the spawner's call cannot have reached it: it has to find
    // the pause itself as it starts. It must also keep its normal speed in mind, since the resume
    // brings back 1.
    Pause();
    EnemyController* enemy = SpawnListed({-6, 2, -0.98f});
    EXPECT_TRUE(enemy->paused());
    EXPECT_EQ(TimeScale(*enemy), 0);
    Resume();
    EXPECT_EQ(enemy->runtimeStats.speed, 1);
}

TEST_F(EnemyMovementTest, ActionEnemyMovesOnlyALiveEnemy) {
    EnemyController* enemy = SpawnLeft(-6);
    t.Step();
    glm::vec3 before = enemy->transform().position();
    // Called directly with no step in between, so the change in x comes from this call alone.
    // After Die the same call must leave the position as it was.
    enemy->ActionEnemy();
    EXPECT_GT(enemy->transform().position().x, before.x);
    enemy->Die();
    before = enemy->transform().position();
    enemy->ActionEnemy();
    EXPECT_EQ(enemy->transform().position(), before);
}

}  // namespace
