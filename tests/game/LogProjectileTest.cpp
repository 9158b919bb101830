#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Scene/LogTemplates.h"
#include "Scene/StatusEffectTemplates.h"
#include "Scripts/Projectile/LogProjectile.h"
#include "Scripts/Projectile/ThornProjectile.h"
#include "Scripts/StatusEffect/KnockUpEffect.h"
#include "Scripts/StatusEffect/StatusEffectApplication.h"
#include "support/ShotField.h"

using testing_support::LogCapture;
using testing_support::ShotField;
using Moorland::StatusEffectType;

namespace {

constexpr const char* kLog = "Projectiles/Log";
constexpr int kHeroDamage = 7;

// A hero that only stands where it is put and has a level: the logs ask nothing else of it.
class StandingHero : public Character {
public:
    void StartAttack() override {}
    void Dispose() override {}
};

struct LogProjectileTest : ::testing::Test {
    ShotField s;
    StandingHero* hero = nullptr;

    LogProjectileTest() {
        RegisterStatusEffectTemplates(s.t().runtime.resources());
        CreateStatusEffectManager(s.t().scene(), s.t().runtime.resources());
        hero = s.t().scene().CreateGameObject("Hero")->AddComponent<StandingHero>();
        hero->transform().SetPosition({1, 1, 0});
    }

    // Launched by the hero at heroLevel, from at toward target, as a hero launches.
    LogProjectile* Roll(glm::vec2 at, Enemy* target, int heroLevel = 1, int damage = kHeroDamage) {
        hero->level = heroLevel;
        auto* log = FactoryObject::Spawn<LogProjectile>(FactoryObject::Projectile, s.Template(kLog),
                                                        ShotField::AtDepth(at), glm::quat(1, 0, 0, 0));
        DamageInfo record;
        record.damage = damage;
        log->Initialize(record, target, hero);
        return log;
    }
    ThornProjectile* Drop(glm::vec2 at) {
        auto* thorn = FactoryObject::Spawn<ThornProjectile>(FactoryObject::Projectile, s.Template(kThornTemplatePath),
                                                            ShotField::AtDepth(at), glm::quat(1, 0, 0, 0));
        DamageInfo record;
        record.damage = LogProjectile::kThornDamage;
        thorn->Initialize(record, nullptr, nullptr);
        return thorn;
    }
    std::vector<ThornProjectile*> ThornsOut() {
        std::vector<ThornProjectile*> out;
        for (ThornProjectile* thorn : s.t().scene().FindAll<ThornProjectile>())
            if (thorn->isActive) out.push_back(thorn);
        return out;
    }
    static int KnockUps(const Enemy& enemy) {
        int count = 0;
        for (const auto& effect : enemy.activeStatusEffects)
            if (effect && effect->statusName == StatusEffectType::KNOCKUP) ++count;
        return count;
    }
    static glm::vec2 Plane(const engine::Component& c) { return glm::vec2(c.transform().position()); }
    static bool Shown(engine::GameObject* part) { return part && part->activeSelf(); }
};

}  // namespace

// ---- the log's rectangle ----

struct RectangleCase {
    const char* name;
    glm::vec2 toward;  // where the target stands, from the log
    glm::vec2 offset;  // of the enemy, in world units from the log
    bool hit;
};

// The log stands still in these cases, so only its rectangle decides: 1.2 along the travel and 1.5
// across it, centred on the log and turned with it.
TEST_F(LogProjectileTest, TheRectangleLiesAlongAndAcrossTheDirectionOfTravel) {
    const RectangleCase cases[] = {
        {"inside, near a corner", {1, 0}, {0.59f, 0.74f}, true},
        {"inside, behind the middle", {1, 0}, {-0.59f, -0.74f}, true},
        {"just past the front", {1, 0}, {0.62f, 0}, false},
        {"just beyond a side", {1, 0}, {0, 0.77f}, false},
        // Turned a quarter: along is world y, across is world x.
        {"turned: far along y", {0, 1}, {0, 0.59f}, true},
        {"turned: far across x", {0, 1}, {0.74f, 0}, true},
        {"turned: beyond the front", {0, 1}, {0, 0.62f}, false},
        {"turned: beyond a side", {0, 1}, {0.77f, 0}, false},
        // Diagonal: (0.5, 0.5) lies 0.71 along, beyond 0.6; (0.5, -0.5) lies 0.71 across, within 0.75.
        {"diagonal: along", {1, 1}, {0.5f, 0.5f}, false},
        {"diagonal: across", {1, 1}, {0.5f, -0.5f}, true},
    };
    for (const RectangleCase& c : cases) {
        SCOPED_TRACE(c.name);
        glm::vec2 at{8, 1};
        EnemyController* aim = s.Place(at + c.toward * 6.0f);
        EnemyController* enemy = s.Place(at + c.offset);
        LogProjectile* log = Roll(at, aim);
        log->speed = 0;
        s.Step();
        EXPECT_EQ(ShotField::DamageTaken(*enemy) > 0, c.hit);
        FactoryObject::Despawn(FactoryObject::Projectile, &log->gameObject());
        for (EnemyController* e : {aim, enemy}) e->Die();
        s.spawner->enemys.clear();
    }
}

TEST_F(LogProjectileTest, BothBoundsOfTheRectangleAreIncluded) {
    glm::vec2 at{8, 1};
    EnemyController* aim = s.Place({14, 1});
    // Bounds exact in binary: 0.5 along and 0.75 across.
    EnemyController* corner = s.Place(at + glm::vec2(0.5f, 0.75f));
    EnemyController* past = s.Place(at + glm::vec2(0.5f, 0.76f));
    LogProjectile* log = Roll(at, aim);
    log->speed = 0;
    log->hitWidth = 1;
    s.Step();
    EXPECT_EQ(ShotField::DamageTaken(*corner), kHeroDamage);
    EXPECT_EQ(ShotField::DamageTaken(*past), 0);
}

// ---- rolling and hitting ----

TEST_F(LogProjectileTest, ALogRollsStraightPastWhereItsTargetStoodAndHitsEachEnemyOnceOnTheWay) {
    EnemyController* atStart = s.Place({8.3f, 1});
    EnemyController* target = s.Place({11, 1}, /*walks=*/true);  // toward the log, off its line a little
    EnemyController* farther = s.Place({14, 1.4f});
    EnemyController* beside = s.Place({11, 2.5f});
    LogProjectile* log = Roll({8, 1}, target);
    float speed = log->speed;

    s.Step();
    EXPECT_EQ(ShotField::DamageTaken(*atStart), kHeroDamage);
    EXPECT_EQ(ShotField::DamageTaken(*farther), 0);
    // Every frame it moves speed / 64 along its fixed direction, whatever the target does.
    s.StepSeconds(1);
    EXPECT_NEAR(Plane(*log).x, 8 + speed * (1 + 1 / 64.0f), 1e-3f);
    EXPECT_NEAR(Plane(*log).y, 1, 1e-5f);
    s.StepSeconds(0.9f);
    for (EnemyController* hit : {atStart, target, farther}) EXPECT_EQ(ShotField::DamageTaken(*hit), kHeroDamage);
    EXPECT_EQ(ShotField::DamageTaken(*beside), 0);
    EXPECT_EQ(log->damagedEnemies.size(), 3u);
}

TEST_F(LogProjectileTest, AnEnemyThatEntersTheRectangleLaterIsHitWhenItEnters) {
    EnemyController* target = s.Place({16, 1});
    LogProjectile* log = Roll({8, 1}, target);
    log->speed = 0;
    s.Step(10);
    EnemyController* late = s.Place({8.2f, 1.3f});
    EXPECT_EQ(ShotField::DamageTaken(*late), 0);
    s.Step();
    EXPECT_EQ(ShotField::DamageTaken(*late), kHeroDamage);
    s.Step(20);  // it stays inside
    EXPECT_EQ(ShotField::DamageTaken(*late), kHeroDamage);
}

TEST_F(LogProjectileTest, ALogLaunchedOnItsTargetStaysWhereItIsAndStillHits) {
    EnemyController* target = s.Place({8, 1});
    LogProjectile* log = Roll({8, 1}, target);
    EXPECT_EQ(log->moveDir, glm::vec3(0));
    s.StepSeconds(1);
    EXPECT_EQ(Plane(*log), glm::vec2(8, 1));
    EXPECT_EQ(ShotField::DamageTaken(*target), kHeroDamage);
}

TEST_F(LogProjectileTest, WhenItsLifeEndsTheLogShowsItsImpactHitsNoMoreAndReturnsTwoSecondsLater) {
    EnemyController* target = s.Place({30, 1});
    LogProjectile* log = Roll({8, 1}, target);
    int lifeFrames = static_cast<int>(log->lifeTime * 64);
    s.Step(lifeFrames - 1);
    EXPECT_TRUE(log->isActive);
    s.Step();
    EXPECT_FALSE(log->isActive);
    EXPECT_FALSE(Shown(log->display));
    EXPECT_TRUE(Shown(log->impact));
    glm::vec2 endedAt = Plane(*log);
    EnemyController* tooLate = s.Place(endedAt);
    s.Step(2 * 64 - 2);  // the 2 s count from the frame it ended in
    EXPECT_EQ(Plane(*log), endedAt);
    EXPECT_EQ(ShotField::DamageTaken(*tooLate), 0);
    EXPECT_FALSE(s.InPool(*log));
    s.Step();
    EXPECT_TRUE(s.InPool(*log));

    // The next roll of the same instance starts afresh: the same enemy is hit again.
    LogProjectile* again = Roll(endedAt - glm::vec2(2, 0), tooLate);
    ASSERT_EQ(again, log);
    EXPECT_TRUE(again->damagedEnemies.empty());
    EXPECT_TRUE(Shown(again->display));
    s.StepSeconds(1);
    EXPECT_EQ(ShotField::DamageTaken(*tooLate), kHeroDamage);
}

// ---- by the hero's level ----

struct LevelCase {
    int level;
    bool knocksUp;
    bool dropsThorns;
};

TEST_F(LogProjectileTest, LevelOneOnlyDamagesLevelTwoAlsoKnocksUpLevelThreeAlsoDropsThorns) {
    for (const LevelCase c : {LevelCase{1, false, false}, LevelCase{2, true, false}, LevelCase{3, true, true}}) {
        SCOPED_TRACE(c.level);
        EnemyController* enemy = s.Place({8.3f, 3});
        LogProjectile* log = Roll({8, 3}, s.Place({30, 3}), c.level);
        s.Step();
        EXPECT_EQ(ShotField::DamageTaken(*enemy), kHeroDamage);
        EXPECT_EQ(KnockUps(*enemy), c.knocksUp ? 1 : 0);
        s.StepSeconds(1.2f);
        EXPECT_EQ(ThornsOut().empty(), !c.dropsThorns);
        // Knocked straight away from the hero, which stands at (1, 1).
        glm::vec2 away = glm::normalize(glm::vec2(8.3f, 3) - glm::vec2(1, 1));
        float pushed = glm::dot(Plane(*enemy) - glm::vec2(8.3f, 3), away);
        if (c.knocksUp)
            EXPECT_NEAR(pushed, log->statusEffectData.distance, 0.05f);
        else
            EXPECT_EQ(pushed, 0);

        s.StepSeconds(5);  // every shot of this case back in the pool
        enemy->Die();
        s.spawner->enemys.clear();
    }
}

TEST_F(LogProjectileTest, AnEnemyAlreadyKnockedUpHasThatEffectRestartedNotASecondOne) {
    EnemyController* enemy = s.Place({8.3f, 1});
    Moorland::KnockUpEffectData earlier;
    earlier.knockupTime = 5;
    auto* existing = dynamic_cast<Moorland::KnockUpEffect*>(
        Moorland::ApplyStatusEffect(*enemy, StatusEffectType::KNOCKUP, earlier, Moorland::EffectPlacement::Template));
    ASSERT_NE(existing, nullptr);
    s.Step(10);

    LogProjectile* log = Roll({8, 1}, s.Place({14, 1}), 2);
    s.Step();
    EXPECT_EQ(KnockUps(*enemy), 1);
    EXPECT_EQ(s.t().scene().FindAll<Moorland::KnockUpEffect>().size(), 1u);
    EXPECT_EQ(enemy->GetStatusEffect(StatusEffectType::KNOCKUP), existing);
    // Restarted with the log's data, not running on with the earlier five seconds.
    EXPECT_LE(existing->currentKnockTime, log->statusEffectData.knockupTime);
    EXPECT_GT(existing->currentKnockTime, log->statusEffectData.knockupTime - 2 / 64.0f);
}

TEST_F(LogProjectileTest, AnEnemyKilledByTheLogsHitIsNotKnockedUp) {
    EnemyController* doomed = s.Place({8.3f, 1});
    Roll({8, 1}, s.Place({14, 1}), 2, /*damage=*/ShotField::kHealth);
    s.Step();
    EXPECT_EQ(doomed->enemyStatus(), EnemyStatus::Die);
    EXPECT_EQ(KnockUps(*doomed), 0);
    EXPECT_TRUE(s.t().scene().FindAll<Moorland::KnockUpEffect>(true).empty());
}

TEST_F(LogProjectileTest, ALevelThreeLogDropsAThornAtEachAnchorEverySecondFromOneSecondOn) {
    LogProjectile* log = Roll({6, 1}, s.Place({30, 1}), 3);
    const size_t anchors = log->thornSpawnPos.size();
    ASSERT_GT(anchors, 0u);
    s.Step(63);
    EXPECT_TRUE(ThornsOut().empty());
    s.Step();
    std::vector<ThornProjectile*> first = ThornsOut();
    ASSERT_EQ(first.size(), anchors);
    for (size_t i = 0; i < anchors; ++i) {
        EXPECT_EQ(first[i]->transform().position(), log->thornSpawnPos[i]->position());
        EXPECT_EQ(first[i]->damageInfo.damage, LogProjectile::kThornDamage);
        EXPECT_EQ(first[i]->owner.Get(), hero);
    }
    s.Step(64);
    EXPECT_EQ(ThornsOut().size(), 2 * anchors);
}

TEST_F(LogProjectileTest, TheLogDropsThePoolsOwnThorn) {
    const engine::Template& thorn = s.Template(kThornTemplatePath);
    EXPECT_EQ(s.pool->FindTemplate(thorn.name()), &thorn);
    LogProjectile* log = Roll({6, 1}, s.Place({30, 1}));
    EXPECT_EQ(log->thornProjectile, &thorn);
}

// ---- the hero gone ----

TEST_F(LogProjectileTest, ALogWhoseHeroHasGoneEndsAndReturnsToThePool) {
    EnemyController* later = s.Place({12, 1});
    LogProjectile* log = Roll({8, 1}, s.Place({30, 1}), 3);
    s.Step(10);
    s.t().scene().Destroy(&hero->gameObject());
    s.Step();
    EXPECT_FALSE(log->isActive);
    EXPECT_TRUE(Shown(log->impact));
    s.StepSeconds(2);
    EXPECT_TRUE(s.InPool(*log));
    EXPECT_EQ(ShotField::DamageTaken(*later), 0);
    EXPECT_TRUE(ThornsOut().empty());
}

// ---- thorns ----

TEST_F(LogProjectileTest, AThornWaitsForTheNearestEnemyToComeWithinItsRadiusHitsItOnceAndEnds) {
    ThornProjectile* thorn = Drop({8, 1});
    EnemyController* walker = s.Place({10, 1}, /*walks=*/true);  // 1 unit a second toward the board
    EnemyController* farAway = s.Place({30, 1});
    s.Step();
    EXPECT_EQ(thorn->target.Get(), walker);
    float reach = 2 - thorn->radius;  // seconds until it steps within the radius
    s.StepSeconds(reach - 0.1f);
    EXPECT_EQ(ShotField::DamageTaken(*walker), 0);
    EXPECT_TRUE(thorn->isActive);
    s.StepSeconds(0.2f);
    EXPECT_EQ(ShotField::DamageTaken(*walker), LogProjectile::kThornDamage);
    EXPECT_FALSE(thorn->isActive);
    EXPECT_TRUE(Shown(thorn->impact));
    EXPECT_FALSE(Shown(thorn->display));
    s.StepSeconds(2);
    EXPECT_TRUE(s.InPool(*thorn));
    EXPECT_EQ(ShotField::DamageTaken(*walker), LogProjectile::kThornDamage);
    EXPECT_EQ(ShotField::DamageTaken(*farAway), 0);
}

TEST_F(LogProjectileTest, OfTwoEnemiesWithinItsRadiusAThornHitsOnlyTheNearest) {
    ThornProjectile* thorn = Drop({8, 1});
    EnemyController* near = s.Place({8.1f, 1});
    EnemyController* nearer = s.Place({8, 1.05f});
    s.Step();
    EXPECT_FALSE(thorn->isActive);
    EXPECT_EQ(ShotField::DamageTaken(*nearer), LogProjectile::kThornDamage);
    EXPECT_EQ(ShotField::DamageTaken(*near), 0);
}

TEST_F(LogProjectileTest, AThornFindsNoEnemyBeyondFifteenUnits) {
    ThornProjectile* thorn = Drop({8, 1});
    s.Place({23.5f, 1});
    s.Step();
    EXPECT_FALSE(thorn->target);
    EXPECT_TRUE(thorn->isActive);
}

// On the update its life runs out the thorn still hits, and asks the pool twice for its return;
// the second request must neither log a fault nor take back the thorn's next life.
TEST_F(LogProjectileTest, AThornStillHitsOnItsLastUpdateAndGoesBackToThePoolOnce) {
    LogCapture log;
    ThornProjectile* thorn = Drop({8, 1});
    int lifeFrames = static_cast<int>(thorn->lifeTime * 64);
    s.Step(lifeFrames - 1);
    ASSERT_TRUE(thorn->isActive);
    EnemyController* enemy = s.Place({8, 1});
    s.Step();
    EXPECT_EQ(ShotField::DamageTaken(*enemy), LogProjectile::kThornDamage);
    s.StepSeconds(2);
    ASSERT_TRUE(s.InPool(*thorn));

    ThornProjectile* next = Drop({5, 1});
    ASSERT_EQ(next, thorn);
    s.StepSeconds(1);
    EXPECT_TRUE(next->isActive);
    EXPECT_FALSE(s.InPool(*next));
    for (const auto& line : log.lines) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The thorn's hit is its own 10 before the enemy's modifiers, however hard the hero hits.
TEST_F(LogProjectileTest, ThornsOfAHardHittingHeroStillHitForTen) {
    Roll({6, 1}, s.Place({30, 1}), 3, /*damage=*/60);
    s.StepSeconds(1);
    std::vector<ThornProjectile*> thorns = ThornsOut();
    ASSERT_FALSE(thorns.empty());
    s.StepSeconds(0.25f);  // the log rolls on, out of reach of the thorn
    EnemyController* stepsOn = s.Place(Plane(*thorns.front()));
    s.Step();
    EXPECT_EQ(ShotField::DamageTaken(*stepsOn), LogProjectile::kThornDamage);
}
