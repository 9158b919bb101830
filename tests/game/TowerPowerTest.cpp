/*
 * Runs a small board frame by frame and checks when towers fire, which tiles their balls charge
 * and with what power. A scene is built with its towers and put into battle, heroes and connectors
 * are placed, and raising OnBoardChanged makes the towers trace their lines anew and restart their
 * timers. From then on each hero's record collects the power and time of every charge, and the
 * tests compare these with the game clock. The expected times rest on a first volley one second
 * after a restart, two seconds between volleys and a one-second flight, unless a speed bonus
 * applies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/PowerBall.h"
#include "Scripts/TowerPower.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/tween/Tweens.h"
#include "support/BoardScene.h"

using testing_support::BoardScene;
using testing_support::HeroRecord;
using testing_support::kFrame;

namespace {

const TowerPowerInfo kRightFromOrigin{{0, 0}, {EDirection::RIGHT}};

// A board during a wave, so tiles pass the balls' power on to their heroes.
struct TowerScene : BoardScene {
    // Hides the base scene's Build to add the battle state, which is set only after the board
    // exists.
    void Build(int sizeX, int sizeY, std::vector<TowerPowerInfo> towers) {
        BoardScene::Build(sizeX, sizeY, std::move(towers));
        LevelController::SetLevelState(ELevelState::Battle);
    }

    TowerPower& Tower(int index = 0) { return *level().towerPowers.at(index); }
    int BallsInFlight() { return static_cast<int>(run.t.scene().FindAll<PowerBall>().size()); }
    double Now() { return engine::Time::GameTime(); }
    // Steps until the hero has received count powers (at most limit seconds); the game time then.
    double StepUntilCharged(const HeroRecord& hero, size_t count, float limit = 10) {
        // Returns at once if the count is already reached. Running out of time is not reported
        // here: the late time comes back and the caller's comparison fails. The default limit of
        // 10 s is 640 frames of 1/64 s.
        for (int frame = 0; frame < limit / kFrame && hero.powers.size() < count; ++frame) run.t.Step();
        return Now();
    }
};

struct SpeedCase {
    const char* name;
    int cardValue;  // of IncreaseSpeedEletric; 0: not taken
    int powerUps;
    // Seconds from one volley to the next.
    float interval;
    // Seconds from a ball's launch until it is destroyed at the end of its line.
    float flight;
};

class VolleySpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(VolleySpeed, IntervalAndFlightFollowTheCardAndThePowerUps) {
    const SpeedCase& c = GetParam();
    TowerScene scene;
    PowerCardSO cards{{{.powerCardType = PowerCardType::IncreaseSpeedEletric, .powerCardValues = {c.cardValue}}}};
    scene.run.game().powerCardSO = &cards;
    // A value of 0 stands for a card not taken, so its level stays 0 and the base speed applies.
    scene.run.game().powerCardData.increaseSpeedElectric = c.cardValue ? 1 : 0;
    scene.Build(3, 1, {kRightFromOrigin});
    const HeroRecord& first = *scene.PlaceHero(1, 0)->record;
    for (int i = 0; i < c.powerUps; ++i) scene.Tower().IncreaseSpeed(50);
    // The hero was placed after the tower was built, so the lines must be traced again before a
    // ball can charge it.
    scene.level().OnBoardChanged.Raise();

    double firstVolley = scene.StepUntilCharged(first, 1);
    // The same one second in each case: the speed bonuses shorten the interval between volleys but
    // not the wait for the first.
    EXPECT_NEAR(firstVolley, 1.0, kFrame);
    // Made in the tower's update, a ball takes its first step in that frame.
    int flightFrames = 1;
    // The ball is destroyed on arrival, which ends the count. The cap of 1000 frames keeps a ball
    // that never lands from hanging the test.
    while (scene.BallsInFlight() > 0 && flightFrames < 1000) {
        scene.run.t.Step();
        ++flightFrames;
    }
    // A flight need not be a whole number of frames: 0.8 s is 51.2 frames of 1/64 s, hence the
    // tolerance of one frame.
    EXPECT_NEAR(flightFrames * kFrame, c.flight, kFrame);
    double secondVolley = scene.StepUntilCharged(first, 2);
    EXPECT_NEAR(secondVolley - firstVolley, c.interval, kFrame);
}

// Bonuses divide the base times. One power-up of 50 gives 2 / 1.5 = 4/3 s between volleys and two
// give 2 / 2 = 1 s, with the flight left at 1 s. The card at 25 shortens both: 2 / 1.25 = 1.6 s
// and 1 / 1.25 = 0.8 s.
INSTANTIATE_TEST_SUITE_P(Speeds, VolleySpeed,
                         ::testing::Values(SpeedCase{"Base", 0, 0, 2.0f, 1.0f},
                                           SpeedCase{"OnePowerUp", 0, 1, 4.0f / 3.0f, 1.0f},
                                           SpeedCase{"TwoPowerUps", 0, 2, 1.0f, 1.0f},
                                           SpeedCase{"SpeedCardAt25", 25, 0, 1.6f, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TowerPower, FirstVolleyComesASecondAfterBuildBoardChangeAndWaveEnd) {
    TowerScene scene;
    scene.Build(3, 1, {kRightFromOrigin});
    EXPECT_FLOAT_EQ(scene.Tower().speedPower, 2);
    // One frame short of a second, as 64 frames make one; the next step launches the ball.
    scene.run.t.Step(63);
    EXPECT_EQ(scene.BallsInFlight(), 0);
    scene.run.t.Step();  // 1 s after the build
    EXPECT_EQ(scene.BallsInFlight(), 1);

    const HeroRecord& hero = *scene.PlaceHero(1, 0)->record;  // on the line once the board changes
    scene.run.t.StepSeconds(0.5f);
    scene.level().OnBoardChanged.Raise();  // a drop at 1.5 s
    // The board change restarts the wait at 1.5 s, so the volley comes at 2.5 s; counted from the
    // volley at 1 s it would come at 3 s. The hero stands next to the tower and is charged in the
    // launch frame, so the time can be compared exactly.
    EXPECT_NEAR(scene.StepUntilCharged(hero, 1), 2.5, 1e-9);

    scene.run.t.StepSeconds(1);
    scene.Tower().PrepareWave();  // a wave ends at 3.5 s
    EXPECT_NEAR(scene.StepUntilCharged(hero, 2), 4.5, 1e-9);
    // After the first volley the ordinary interval of 2 s holds again.
    EXPECT_NEAR(scene.StepUntilCharged(hero, 3), 6.5, 1e-9);
}

TEST(TowerPower, PauseHoldsTheTimerWhileBallsInFlightGoOn) {
    TowerScene scene;
    scene.Build(4, 1, {kRightFromOrigin});
    std::vector<const HeroRecord*> heroes;
    for (int x = 1; x < 4; ++x) heroes.push_back(scene.PlaceHero(x, 0)->record.get());
    scene.level().OnBoardChanged.Raise();

    // Stops in the launch frame, with the ball still short of the second and third heroes.
    scene.StepUntilCharged(*heroes[0], 1);
    scene.run.game().PauseGame();
    // A whole flight's length, enough for the ball to charge the other two heroes and land during
    // the pause.
    scene.run.t.StepSeconds(1);
    EXPECT_EQ(heroes[1]->powers.size(), 1u);
    EXPECT_EQ(heroes[2]->powers.size(), 1u);
    EXPECT_EQ(scene.BallsInFlight(), 0);
    // With the timer running, these five seconds would bring at least two more volleys.
    scene.run.t.StepSeconds(5);
    EXPECT_EQ(heroes[0]->powers.size(), 1u);

    scene.run.game().ResumeGame();
    double resumed = scene.Now();
    // The pause began right after a launch, so the whole interval of 2 s is still to run when the
    // game resumes.
    EXPECT_NEAR(scene.StepUntilCharged(*heroes[0], 2) - resumed, 2.0, kFrame);
}

TEST(TowerPower, TilesSharedByAVolleysLinesAreChargedOnce) {
    TowerScene scene;
    scene.Build(3, 3, {{{0, 1}, {EDirection::RIGHT}}});
    const HeroRecord& shared = *scene.PlaceHero(1, 1)->record;
    // The part takes the line coming from the left and splits it up and down, so the hero at (1,
    // 1) lies on both resulting lines.
    scene.PlaceConnector(2, 1, "LUD");
    const HeroRecord& up = *scene.PlaceHero(2, 2)->record;
    const HeroRecord& down = *scene.PlaceHero(2, 0)->record;
    scene.level().OnBoardChanged.Raise();
    // The tower's one direction holds two lines, and therefore sends two balls in each volley.
    ASSERT_EQ(scene.Tower().dicPath.at(0).second.size(), 2u);

    // The volley leaves at 1 s and lands by 2 s, and the next is due at 3 s, so 2.5 s falls
    // between them.
    scene.run.t.StepSeconds(2.5f);  // one volley of two balls, both landed
    EXPECT_EQ(shared.powers, std::vector<float>{1});
    EXPECT_EQ(up.powers, std::vector<float>{1});
    EXPECT_EQ(down.powers, std::vector<float>{1});
    // At 4.5 s the volley of 3 s has landed and the one due at 5 s has not left.
    scene.run.t.StepSeconds(2);  // the next volley charges it again
    EXPECT_EQ(shared.powers.size(), 2u);
}

TEST(TowerPower, TwoTowersCrossingAHeroChargeItOnceEach) {
    TowerScene scene;
    // The first tower fires along the middle row and the second down the middle column; they cross
    // at (1, 1).
    scene.Build(3, 3, {{{0, 1}, {EDirection::RIGHT}}, {{1, 2}, {EDirection::DOWN}}});
    const HeroRecord& hero = *scene.PlaceHero(1, 1)->record;
    scene.level().OnBoardChanged.Raise();
    scene.run.t.StepSeconds(1.5f);
    // Charging once per volley applies within a single tower: each tower adds its own charge, and
    // neither has fired a second time by 1.5 s.
    EXPECT_EQ(hero.powers, (std::vector<float>{1, 1}));
}

TEST(TowerPower, AConnectorsLevelBecomesThePowerOfTheTilesAfterIt) {
    TowerScene scene;
    scene.Build(5, 1, {kRightFromOrigin});
    const HeroRecord& before = *scene.PlaceHero(1, 0)->record;
    scene.PlaceConnector(2, 0, "LR", 2);
    const HeroRecord& after = *scene.PlaceHero(3, 0)->record;
    const HeroRecord& last = *scene.PlaceHero(4, 0)->record;
    scene.level().OnBoardChanged.Raise();

    scene.StepUntilCharged(after, 1);
    // Fetched while the ball is still on its way to the last hero; the reference is not used after
    // the flight ends below.
    PowerBall& ball = *scene.run.t.scene().FindAll<PowerBall>().at(0);
    EXPECT_TRUE(ball.levels[1]->activeSelf());  // shows level 2 once past the part
    EXPECT_FALSE(ball.levels[0]->activeSelf());
    scene.run.t.StepSeconds(1);
    EXPECT_EQ(before.powers, std::vector<float>{1});
    // The part at x = 2 raises the ball from power 1 to its own level 2, which lasts to the end of
    // the line, while the hero before it got the power the ball started with.
    EXPECT_EQ(after.powers, std::vector<float>{2});
    EXPECT_EQ(last.powers, std::vector<float>{2});
}

TEST(TowerPower, EachBallHandlesItsTilesInOrderDuringTheFlightAndIsDestroyedOnArrival) {
    TowerScene scene;
    scene.Build(4, 1, {kRightFromOrigin});
    std::vector<const HeroRecord*> heroes;
    for (int x = 1; x < 4; ++x) heroes.push_back(scene.PlaceHero(x, 0)->record.get());
    scene.level().OnBoardChanged.Raise();

    scene.StepUntilCharged(*heroes[0], 1);
    ASSERT_EQ(scene.BallsInFlight(), 1);
    // Valid only during the flight, so the parent is checked before the second that destroys the
    // ball.
    PowerBall& ball = *scene.run.t.scene().FindAll<PowerBall>().at(0);
    EXPECT_EQ(ball.transform().parent(), &scene.Tower().transform());
    scene.run.t.StepSeconds(1);
    EXPECT_EQ(scene.BallsInFlight(), 0);
    ASSERT_EQ(heroes[2]->times.size(), 1u);
    // Equality is allowed, because a ball may reach two tiles within one frame.
    EXPECT_LE(heroes[0]->times[0], heroes[1]->times[0]);
    EXPECT_LE(heroes[1]->times[0], heroes[2]->times[0]);
    // Launched at 1 s with a flight of 1 s, the ball charges its last tile before it lands at 2 s.
    EXPECT_LT(heroes[2]->times[0], 2.0);

    auto starts = static_cast<engine::RecordingAudioOutput&>(scene.run.t.runtime.audio()).Starts();
    // One sound for the launch, not one for each of the three heroes charged.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].clip, "PowerBall");
}

TEST(TowerPower, BallsDieWithTheirTower) {
    TowerScene scene;
    scene.Build(4, 1, {kRightFromOrigin});
    // Shared ownership keeps the records readable after ClearLevel has removed the heroes they
    // belong to.
    std::vector<std::shared_ptr<HeroRecord>> heroes;
    for (int x = 1; x < 4; ++x) heroes.push_back(scene.PlaceHero(x, 0)->record);
    scene.level().OnBoardChanged.Raise();
    scene.StepUntilCharged(*heroes[0], 1);
    // A handle turns empty when its object is destroyed, so it can still be asked after the level
    // is cleared.
    engine::Handle<PowerBall> ball = scene.run.t.scene().FindAll<PowerBall>().at(0);

    scene.level().ClearLevel();
    // No frame has run since ClearLevel, so the ball must go at once and not at the end of a
    // frame.
    EXPECT_FALSE(ball);
    // Long enough for the rest of the flight and for another volley, had either survived. A
    // leftover tween would still show in the count below.
    scene.run.t.StepSeconds(3);
    EXPECT_EQ(heroes[1]->powers.size(), 0u);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST(TowerPower, LinesAreDrawnWhilePreparingAndRemovedForTheWave) {
    TowerScene scene;
    scene.Build(3, 3, {{{0, 1}, {EDirection::RIGHT, EDirection::UP}}});
    scene.PlaceConnector(1, 1, "LUD");
    scene.level().OnBoardChanged.Raise();
    TowerPower& tower = scene.Tower();

    // One entry for each direction, in the order the tower's info lists them.
    ASSERT_EQ(tower.dicPath.size(), 2u);
    EXPECT_EQ(tower.dicPath[0].first, EDirection::RIGHT);
    EXPECT_EQ(tower.dicPath[1].first, EDirection::UP);
    ASSERT_EQ(tower.listLine.size(), 3u);  // up and down from the part, and the column above the tower
    // Each line starts at the tower's own cell and bends at the part: from (0, 1) right to (1, 1),
    // then up to (1, 2).
    EXPECT_EQ(tower.listLine[0]->positions(),
              (std::vector<glm::vec3>{{0, 1, 0}, {1, 1, 0}, {1, 2, 0}}));
    EXPECT_EQ(tower.listLine[2]->positions(), (std::vector<glm::vec3>{{0, 1, 0}, {0, 2, 0}}));
    for (const auto& line : tower.listLine) EXPECT_TRUE(line->gameObject().activeInHierarchy());
    // The drawn lines are separate objects; the tower's own renderer stays switched off.
    EXPECT_FALSE(tower.lineRenderer->gameObject().activeSelf());

    // Taken before the fight starts, to show that the line object is destroyed and not merely
    // dropped from the list.
    engine::Handle<engine::LineRenderer> drawn = tower.listLine[0];
    tower.StartFight();
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(tower.listLine.empty());
    // Only the drawing goes. The traced paths stay, since the balls need them.
    EXPECT_EQ(tower.dicPath.size(), 2u);
    scene.run.t.StepSeconds(1);
    // One ball for each traced line: two through the part and one up the column.
    EXPECT_EQ(scene.BallsInFlight(), 3);  // the volley goes on along the traced lines
}

}  // namespace
