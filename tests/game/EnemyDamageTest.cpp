/*
 * Puts a spawned enemy through hits and deaths in the test field and checks what comes out. Damage
 * goes in through TakeDamage or Die; the results are read back from the enemy's stats, the
 * scripted random's draws, the floating numbers, the recorded sounds and the pooled hit effects.
 * DeathTest also listens to Enemy::OnDie and notes the tracker's totals at that moment. Time moves
 * when a test steps it, so hits in a row land within one frame. Handles tell when a life has
 * ended, because the pool keeps the object itself for the next one.
 */
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Enemy/EnemyController.h"
#include "Scripts/Enemy/EnemyTracker.h"
#include "engine/core/Renderer.h"
#include "engine/core/Runtime.h"
#include "engine/render/TextRenderer.h"
#include "support/EnemyField.h"
#include "support/ScriptedRandom.h"

using testing_support::EnemyField;
using testing_support::kFrame;
using testing_support::LogCapture;
using testing_support::ScriptedRandom;

namespace {

// The other fields keep their defaults, so a test that cares about one, such as damageType, sets
// it on the returned copy.
DamageInfo Hit(int damage) {
    DamageInfo info;
    info.damage = damage;
    return info;
}

// The EnemyField base is built before this member, so the field is already up when SpawnLeft runs.
// From x = -6 the enemy has more than four seconds to walk before it can reach the board, so its
// own attacks stay out of the damage tests.
struct EnemyDamageTest : ::testing::Test, EnemyField {
    EnemyController* enemy = SpawnLeft(-6);
};

// ---- the damage intake ----

struct IntakeCase {
    // gtest builds the test's name from this, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    int damage;
    int armor;
    // Card values are percentages, and 0 leaves the card out of the test altogether.
    int damageCard = 0;
    int critRateCard = 0;
    int critDamageCard = 0;
    int recyclingBin = 0;  // the card's value; 0: not owned
    // A draw is critical when it is below the rate, so the default of 99 misses in the rows that
    // set no draw.
    int draw = 99;         // the critical roll
    int taken = 0;
    bool critical = false;
};
// The results fit damage * 100 / (100 + armor), rounded to nearest with halves to even: 5 at
// armour 100 is 2.5 and gives 2, 7 is 3.5 and gives 4. Cards come before the armour and drop the
// fraction: 15 with a damage card of 10 is 16.5, cut to 16, then halved to 8. A critical
// multiplies by 1.5, and a critical damage card of 50 raises that to 2. The bin goes first: 15
// less a fifth is 12, then 12 * 1.1 = 13.2 gives 13.
const IntakeCase kIntakes[] = {
    {.name = "HalfRoundsDownToEven", .damage = 5, .armor = 100, .taken = 2},
    {.name = "HalfRoundsUpToEven", .damage = 7, .armor = 100, .taken = 4},
    {.name = "ArmourOfFifty", .damage = 10, .armor = 50, .taken = 7},
    {.name = "NoArmour", .damage = 10, .armor = 0, .taken = 10},
    {.name = "DamageCardTruncates", .damage = 15, .armor = 0, .damageCard = 10, .taken = 16},
    {.name = "DamageCardThenArmour", .damage = 15, .armor = 100, .damageCard = 10, .taken = 8},
    {.name = "CardCriticalTruncatesBeforeArmour", .damage = 15, .armor = 0, .critRateCard = 100, .draw = 0,
     .taken = 22, .critical = true},
    {.name = "CriticalRollJustUnderTheRate", .damage = 15, .armor = 0, .critRateCard = 30, .draw = 29, .taken = 22,
     .critical = true},
    {.name = "CriticalRollAtTheRateMisses", .damage = 15, .armor = 0, .critRateCard = 30, .draw = 30, .taken = 15},
    {.name = "CriticalDamageCardInHundredths", .damage = 10, .armor = 0, .critRateCard = 100, .critDamageCard = 50,
     .draw = 0, .taken = 20, .critical = true},
    {.name = "RecyclingBinWeakensByItsValue", .damage = 15, .armor = 0, .recyclingBin = 20, .taken = 12},
    {.name = "RecyclingBinBeforeTheDamageCard", .damage = 15, .armor = 0, .damageCard = 10, .recyclingBin = 20,
     .taken = 13},
    {.name = "ArmourCanTakeItAll", .damage = 1, .armor = 200, .taken = 0},
};

struct IntakeTest : EnemyDamageTest, ::testing::WithParamInterface<IntakeCase> {};

TEST_P(IntakeTest, TheCardsAndTheArmourShapeTheDamageAndTheNumberShowsIt) {
    const IntakeCase& c = GetParam();
    enemy->runtimeStats.armor = c.armor;
    if (c.damageCard) SetCard(PowerCardType::IncreaseDamage, c.damageCard);
    if (c.critRateCard) SetCard(PowerCardType::IncreaseCritRate, c.critRateCard);
    if (c.critDamageCard) SetCard(PowerCardType::IncreaseCritDamage, c.critDamageCard);
    if (c.recyclingBin) SetCard(PowerCardType::RecyclingBin, c.recyclingBin);
    // Installed before the hit, so the scripted draw decides the critical roll and made lists this
    // hit's draws.
    ScriptedRandom& random = ScriptedRandom::Install(t.runtime.random(), {c.draw});

    enemy->TakeDamage(Hit(c.damage));

    // A fresh enemy has 100 health and no row takes more than 22, so the floor at zero plays no
    // part here.
    EXPECT_EQ(enemy->runtimeStats.health, 100 - c.taken);
    ASSERT_EQ(random.made.size(), 1u) << "the critical roll is drawn on every hit";
    auto shown = Numbers();
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text, std::to_string(c.taken));
    const engine::FloatingTextStyle& style = numbers->styles.at("default");
    EXPECT_EQ(shown[0]->color, c.critical ? style.criticalColor : style.color);
    EXPECT_EQ(SoundsPlayed("Impact_1"), 1);
    EXPECT_EQ(HitEffectsOn(*enemy).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Hits, IntakeTest, ::testing::ValuesIn(kIntakes),
                         [](const auto& info) { return std::string(info.param.name); });

// The number's colour follows the roll made inside TakeDamage, not the type the caller passes in.
// With no critical rate card set, the number stays in the plain colour.
TEST_F(EnemyDamageTest, TheHitsOwnCriticalTypeDoesNotChangeTheNumbersStyle) {
    DamageInfo hit = Hit(10);
    hit.damageType = DamageType::CRITICAL;
    enemy->TakeDamage(hit);
    EXPECT_EQ(Numbers()[0]->color, numbers->styles.at("default").color);
}

// The cut-off comes before the critical roll, so an ignored hit uses up no draw. The negative
// amount is there to show that it does not heal.
TEST_F(EnemyDamageTest, AHitBelowOneDoesNothingAtAll) {
    ScriptedRandom& random = ScriptedRandom::Install(t.runtime.random());
    for (int damage : {0, -5}) enemy->TakeDamage(Hit(damage));
    EXPECT_EQ(enemy->runtimeStats.health, 100);
    EXPECT_TRUE(random.made.empty());
    EXPECT_TRUE(Numbers().empty());
    EXPECT_EQ(SoundsPlayed("Impact_1"), 0);
    EXPECT_TRUE(HitEffectsOn(*enemy).empty());
}

TEST_F(EnemyDamageTest, TheHitSoundIsImpactOneAtFourTenths) {
    enemy->TakeDamage(Hit(3));
    // The cast is unchecked and holds only while the test runtime's audio is the recording output.
    auto starts = static_cast<engine::RecordingAudioOutput&>(t.runtime.audio()).Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].clip, "Impact_1");
    EXPECT_FLOAT_EQ(starts[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(starts[0].pitch, 1);
}

TEST_F(EnemyDamageTest, TheNumberRisesFromAboveTheEnemy) {
    enemy->TakeDamage(Hit(4));
    engine::TextRenderer* number = Numbers()[0];
    // The start can be compared exactly because no frame has run since the hit. After the quarter
    // second only the direction of the movement is checked, not its size.
    glm::vec3 expected = enemy->transform().position() + numbers->styles.at("default").offset;
    EXPECT_EQ(number->transform().position(), expected);
    t.StepSeconds(0.25f);
    EXPECT_GT(number->transform().position().y, expected.y);
}

TEST_F(EnemyDamageTest, BeyondTheBudgetTheOldestNumberEndsEarly) {
    enemy->TakeDamage(Hit(1));
    engine::Handle<engine::TextRenderer> oldest(Numbers()[0]);
    // Starts at 1 because the hit above already made the first number. The budget is then exactly
    // full, and as no frame has passed, nothing can have timed out: the next hit alone ends the
    // oldest.
    for (size_t i = 1; i < kMaxDamageNumbers; ++i) enemy->TakeDamage(Hit(1));
    EXPECT_TRUE(oldest);
    enemy->TakeDamage(Hit(1));
    EXPECT_FALSE(oldest);
    EXPECT_EQ(Numbers().size(), kMaxDamageNumbers);
    EXPECT_EQ(enemy->runtimeStats.health, 100 - static_cast<int>(kMaxDamageNumbers) - 1) << "only the look is cut";
}

// ---- the hit effect ----

TEST_F(EnemyDamageTest, EachHitSpraysAnEffectAboveTheEnemyThatGoesBackToThePoolWhenDone) {
    enemy->TakeDamage(Hit(3));
    // Set five frames apart, the two bursts end at different times, so the first can go back while
    // the second still plays.
    t.Step(5);
    enemy->TakeDamage(Hit(3));
    auto effects = HitEffectsOn(*enemy);
    ASSERT_EQ(effects.size(), 2u);
    // The handle follows one life of the effect: it empties on the return to the pool, although
    // the object lives on there.
    engine::Handle<engine::ParticleEffect> first(effects[0]);
    EXPECT_EQ(first->transform().position(), enemy->transform().position() + glm::vec3(0, 0.5f, 0));
    EXPECT_TRUE(first->IsAlive());

    // The five frames already stepped count toward the 0.35 s, which leaves about 0.27 s.
    t.StepSeconds(0.35f - 5 * kFrame);  // the first one's burst has ended
    t.Step();                          // seen at the next poll
    EXPECT_FALSE(first) << "returned to the pool";
    EXPECT_EQ(HitEffectsOn(*enemy).size(), 1u);
    t.StepSeconds(0.1f);
    EXPECT_TRUE(HitEffectsOn(*enemy).empty());
    // Returned effects wait as children of the pool object, so counting them there shows that both
    // came back and neither was destroyed.
    int waiting = 0;
    for (engine::Transform* child : PoolObject()->transform().children())
        if (child->gameObject().name() == "Fx_Blood") ++waiting;
    EXPECT_EQ(waiting, 2);
}

TEST_F(EnemyDamageTest, HitEffectsAreReusedFromThePool) {
    enemy->TakeDamage(Hit(3));
    engine::GameObject* effect = &HitEffectsOn(*enemy)[0]->gameObject();
    t.StepSeconds(1);  // the number has gone back too
    // Counted once the number is back as well. Otherwise the second hit would need a new number,
    // and the count would grow for a reason that has nothing to do with the effect.
    size_t objects = t.scene().ObjectCount();
    enemy->TakeDamage(Hit(3));
    EXPECT_EQ(&HitEffectsOn(*enemy)[0]->gameObject(), effect);
    EXPECT_EQ(t.scene().ObjectCount(), objects);
}

// A crowd beyond the budget: the oldest effect out moves to the new hit, and the routine still
// waiting on it in its old life lets it go rather than returning it under the new one.
TEST_F(EnemyDamageTest, BeyondTheBudgetTheOldestEffectServesTheNewHitAndGoesBackOnce) {
    LogCapture log;
    EnemyController* other = SpawnLeft(-3);
    // Fills the budget exactly within one frame, which leaves the oldest effect at index 0.
    for (size_t i = 0; i < Enemy::kMaxHitEffects; ++i) enemy->TakeDamage(Hit(1));
    engine::Handle<engine::ParticleEffect> oldest(HitEffectsOn(*enemy)[0]);
    // The handle shows that the old life ended; this raw pointer shows that the same object serves
    // the new hit.
    engine::GameObject* oldestObject = &oldest->gameObject();
    // Only 0.2 s into bursts of 0.35 s, so the oldest is taken while it still plays and its
    // routine still waits.
    t.StepSeconds(0.2f);

    other->TakeDamage(Hit(1));
    EXPECT_FALSE(oldest) << "its old life ended early";
    ASSERT_EQ(HitEffectsOn(*other).size(), 1u);
    engine::Handle<engine::ParticleEffect> moved(HitEffectsOn(*other)[0]);
    EXPECT_EQ(&moved->gameObject(), oldestObject);
    EXPECT_EQ(moved->transform().position(), other->transform().position() + glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(HitEffectsOn(*enemy).size(), Enemy::kMaxHitEffects - 1);

    t.StepSeconds(0.25f);  // the first hits' bursts are over, the moved one's is not
    EXPECT_TRUE(HitEffectsOn(*enemy).empty());
    EXPECT_TRUE(moved) << "still playing its new burst";
    // The moved burst is now 0.45 s old, past its 0.35 s.
    t.StepSeconds(0.2f);
    EXPECT_FALSE(moved);
    int waiting = 0;
    for (engine::Transform* child : PoolObject()->transform().children())
        if (child->gameObject().name() == "Fx_Blood") ++waiting;
    EXPECT_EQ(waiting, static_cast<int>(Enemy::kMaxHitEffects)) << "none made beyond it, each back once";
    for (const auto& line : log.lines) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The effect hangs under the enemy and goes before its burst has ended. Stepping a full second
// carries the routine that waits on it past that end, where it has to accept that the effect is
// gone without logging an error.
TEST_F(EnemyDamageTest, AnEffectOnAnEnemyThatIsDestroyedGoesWithIt) {
    LogCapture log;
    enemy->TakeDamage(Hit(3));
    engine::Handle<engine::ParticleEffect> effect(HitEffectsOn(*enemy)[0]);
    engine::Destroy(&enemy->gameObject());
    t.StepSeconds(1);
    EXPECT_FALSE(effect);
    for (const auto& line : log.lines) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// ---- death ----

struct DeathTest : EnemyDamageTest {
    // A copy taken inside the event, since the tracker's totals are static and can change
    // afterwards.
    struct Seen {
        engine::Handle<Enemy> enemy;
        int expAtDeath;
        int aliveAtDeath;
    };
    std::vector<Seen> deaths;
    // Must stay below deaths: members are destroyed in reverse order, so the connection goes
    // before the vector its handler writes to.
    engine::Event<Enemy&>::Connection watch = Enemy::OnDie.Connect([this](Enemy& dead) {
        deaths.push_back({&dead, EnemyTracker::totalExp, EnemyTracker::aliveEnemy});
    });
};

TEST_F(DeathTest, AKillingHitLeavesZeroHealthGivesTheExperienceOnceAndRaisesTheDeathOnce) {
    LogCapture log;
    EXPECT_EQ(EnemyTracker::aliveEnemy, 1);
    enemy->TakeDamage(Hit(250));
    EXPECT_EQ(enemy->runtimeStats.health, 0);
    EXPECT_EQ(enemy->enemyStatus(), EnemyStatus::Die);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].enemy.Get(), enemy);
    EXPECT_EQ(deaths[0].expAtDeath, 10) << "the experience comes before the death event";
    EXPECT_EQ(deaths[0].aliveAtDeath, 0);
    EXPECT_EQ(log.Count("Die Idle"), 1);

    // Both calls reach Die again, the hit because health is still 0. The status is already Die, so
    // they log and leave the experience and the alive count alone, which would otherwise be
    // changed twice for one enemy.
    enemy->TakeDamage(Hit(5));
    enemy->Die();
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_EQ(EnemyTracker::totalExp, 10);
    EXPECT_EQ(EnemyTracker::aliveEnemy, 0);
    EXPECT_EQ(enemy->runtimeStats.health, 0);
    EXPECT_EQ(log.Count("Die Die"), 2) << "every later call only logs";
    EXPECT_EQ(Numbers().size(), 2u) << "a hit on the body still shows its number";
}

// The line is logged with the status from before the change to Die. One step is enough to go from
// Idle to Move, so this kill logs Move where a kill without a step logs Idle.
TEST_F(DeathTest, TheLogLineNamesTheStateTheEnemyDiedIn) {
    LogCapture log;
    t.Step();
    enemy->Die();
    EXPECT_EQ(log.Count("Die Move"), 1);
}

TEST_F(DeathTest, TheBodyHoldsItsDeathPoseAndGoesBackToThePoolThreeSecondsLater) {
    engine::Handle<Enemy> body(enemy);
    t.Step(10);
    glm::vec3 fell = enemy->transform().position();
    enemy->Die();
    // Three seconds are 192 frames of 1/64 s, so after 191 the body is still out and one more step
    // returns it.
    t.Step(191);
    ASSERT_TRUE(body);
    EXPECT_EQ(enemy->transform().position(), fell) << "a dead enemy does not walk";
    engine::TrackEntry* pose = enemy->animEnemy->skeletonAnimation()->state().GetCurrent(0);
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->animation().name, "die");
    EXPECT_TRUE(pose->IsComplete());

    t.Step();
    EXPECT_FALSE(body) << "its life ended with the return";
    // The raw pointer can still be read here because the object is parked in the pool, not
    // destroyed; only the handle was tied to the life that ended.
    EXPECT_FALSE(enemy->gameObject().activeSelf());
    EXPECT_EQ(enemy->transform().parent(), &PoolObject()->transform());
}

// The same 192 frames as in an unpaused game: the wait for the return does not stop with the game
// state.
TEST_F(DeathTest, TheBodyGoesBackOnTimeWhileTheGameIsPaused) {
    engine::Handle<Enemy> body(enemy);
    enemy->Die();
    game->SwitchGameState(GameState::Pause);
    t.Step(191);
    EXPECT_TRUE(body);
    t.Step();
    EXPECT_FALSE(body);
}

// The enemy is back in the pool while Die is still running, so nothing after the event may return
// it again. The four seconds go past the usual three, when a second return would come due.
TEST_F(DeathTest, ADeathHandlerThatReturnsTheEnemyAtOnceEndsTheDeathThere) {
    LogCapture log;
    auto early = Enemy::OnDie.Connect([](Enemy& dead) { FactoryObject::Despawn(Enemy::kPoolName, &dead.gameObject()); });
    engine::Handle<Enemy> body(enemy);
    enemy->Die();
    EXPECT_FALSE(body);
    t.StepSeconds(4);
    for (const auto& line : log.lines) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(DeathTest, AReturnedEnemyStartsItsNextLifeAfresh) {
    enemy->TakeDamage(Hit(30));
    // Walking for 120 frames puts 1.875 s on the attack timer. The enemy gets only to x = -4.125,
    // still out of reach, so no attack resets it.
    t.Step(120);
    enemy->Die();
    t.StepSeconds(3);
    EnemyController* again = SpawnLeft(-1.25f);
    ASSERT_EQ(again, enemy) << "the pool hands the same object out again";
    EXPECT_EQ(again->enemyStatus(), EnemyStatus::Idle);
    EXPECT_EQ(again->runtimeStats.health, 100);
    EXPECT_EQ(EnemyTracker::aliveEnemy, 1);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(again->checkAttackTimer, 120 * kFrame) << "the attack timer is carried into the new life";

    // One listener in the new life: each attack event hits the base once.
    t.Step(8 + 16);  // the attack starts at 2 s on the carried timer, its event 0.25 s later
    // A hit takes 3 from 50. A listener left over from the first life would make the one event hit
    // twice and leave 44.
    EXPECT_EQ(level->mainHealth, 47);
}

// Counts how often it is finished and raises OnComplete before destroying its own object, so
// listeners run while it still exists.
struct MarkerEffect : Moorland::StatusEffect {
    int finished = 0;
    void UpdateEffect() override {}
    void OnFinishEffect() override {
        ++finished;
        OnComplete.RaiseIfSubscribed();
        engine::Destroy(&gameObject());
    }
};

TEST_F(DeathTest, DyingFinishesEveryActiveEffectAndEmptiesTheList) {
    std::vector<MarkerEffect*> effects;
    for (auto type : {Moorland::StatusEffectType::POISON, Moorland::StatusEffectType::STUNNING}) {
        auto* effect = t.scene().CreateGameObject("effect", enemy->effectDisplayHolder)->AddComponent<MarkerEffect>();
        effect->statusName = type;
        effect->OnStartEffect(*enemy);
        enemy->AddActiveStatusEffects(effect);
        effects.push_back(effect);
    }
    EXPECT_EQ(enemy->GetStatusEffect(Moorland::StatusEffectType::STUNNING), effects[1]);
    EXPECT_EQ(enemy->GetStatusEffect(Moorland::StatusEffectType::FROSTBITE), nullptr);

    enemy->Die();
    EXPECT_TRUE(enemy->activeStatusEffects.empty());
    // Read before any further step: the effects have already destroyed their objects, which are
    // freed in the next one.
    for (MarkerEffect* effect : effects) EXPECT_EQ(effect->finished, 1);
}

// Ends the effect while the enemy is alive, so its removal comes from its own end and not from a
// death.
TEST_F(DeathTest, AnEffectThatEndsTakesItselfOffTheList) {
    auto* effect = t.scene().CreateGameObject("effect")->AddComponent<MarkerEffect>();
    enemy->AddActiveStatusEffects(effect);
    // Neither effect is given a statusName, so only identity tells them apart, and the check below
    // makes sure the right one is left.
    enemy->AddActiveStatusEffects(t.scene().CreateGameObject("other")->AddComponent<MarkerEffect>());
    effect->OnFinishEffect();
    ASSERT_EQ(enemy->activeStatusEffects.size(), 1u);
    EXPECT_NE(enemy->activeStatusEffects[0].Get(), effect);
    enemy->RemoveActiveStatusEffects(effect);  // no longer listed: nothing happens
    EXPECT_EQ(enemy->activeStatusEffects.size(), 1u);
}

TEST_F(DeathTest, AKillDuringAnAttackEventThatEndsTheLevelIsSafe) {
    // The base's last point goes; the handler kills the attacking enemy inside its own event.
    EnemyController* attacker = SpawnLeft(-1.25f);
    level->mainHealth = 3;
    bool killed = false;
    // The attack starts on frame 128 and its event falls on frame 144, so this stops one frame
    // short and the next step runs the hit.
    t.Step(143);
    ASSERT_EQ(level->mainHealth, 3);
    engine::Handle<Enemy> handle(attacker);
    // Acts only once the base is at 0, so Die runs while the animation is still handing out its
    // event. The flag keeps it to one call.
    attacker->animEnemy->AddEventListener([&](engine::TrackEntry*, const engine::AnimationEvent&) {
        if (level->mainHealth == 0 && !killed) {
            killed = true;
            attacker->Die();
        }
    });
    t.Step();
    EXPECT_TRUE(killed);
    EXPECT_EQ(attacker->enemyStatus(), EnemyStatus::Die);
    t.StepSeconds(1);
    EXPECT_EQ(level->mainHealth, 0);
}

}  // namespace

TEST_F(EnemyDamageTest, TheBasesHealthFiguresShowOverAnEnemyStandingOnTheBar) {
    enemy->transform().SetPosition(healthBar->transform().position());
    enemy->TakeDamage(Hit(3));  // its hit spray on it too
    t.Step();
    const engine::Renderer& figures = *healthBar->healthText;
    // The layer decides first and the order only within the same layer. A tie does not count as
    // under, so the figures must be strictly in front.
    auto drawnUnder = [&](const engine::Renderer& r) {
        return r.sortingLayer < figures.sortingLayer ||
               (r.sortingLayer == figures.sortingLayer && r.sortingOrder < figures.sortingOrder);
    };
    // Gathered after the hit and a step, so the spray under the enemy is included. Without the
    // size check below, the loop could pass on the body alone.
    auto renderers = enemy->gameObject().GetComponentsInChildren<engine::Renderer>();
    ASSERT_GE(renderers.size(), 2u) << "the body and its hit spray";
    for (const engine::Renderer* r : renderers) EXPECT_TRUE(drawnUnder(*r)) << r->gameObject().name();
}
