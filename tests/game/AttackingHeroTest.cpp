/*
 * Charges heroes of nine kinds on a small board and checks, frame by frame at 64 frames a second,
 * when they animate, sound and fire, whom they aim at and what damage lands. A test places
 * enemies, builds a hero with MakeHero, starts an attack with Charge and then advances with Run or
 * RunTo. Charge stores the start times that shot times are measured from, and Run shares the list
 * of bullets already seen, so a shot is reported once per life. Tests that loop over several
 * heroes destroy the last one and usually drop its enemy before the next pass.
 */
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scene/BoardTemplates.h"
#include "Scripts/Character/CharacterKinds.h"
#include "Scripts/Projectile/BulletProjectile.h"
#include "Scripts/Projectile/StraightProjectile.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/Time.h"
#include "support/ScriptedRandom.h"
#include "support/ShotField.h"
#include "support/TestClips.h"

using engine::GameObject;
using testing_support::ScriptedRandom;
using testing_support::ShotField;

namespace {

constexpr const char* kBullet = "Projectiles/Bullet";
// Exactly 24 frames of 1/64 s, so a delayed shot falls due on a frame, and half of it, used at
// time scale 2, is still a whole 12 frames.
constexpr float kDelaySpawnBullet = 0.375f;

// "shock" 0.25 s, "attack" 0.5 s, "idle" 1 s: every time lands on a frame.
engine::SkeletonDataPtr HeroSkeleton() {
    using engine::Motion;
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "Hero";
    data->animations = {
        {"idle", 1.0f, {}, Motion::Sway},
        {"shock", 0.25f, {}, Motion::Shake},
        {"attack", 0.5f, {}, Motion::Lunge},
    };
    return data;
}

// One trigger completes a charge, and a crit rate of 0 keeps hits at the plain damage. With range
// 3, a hero at the default (7, 0) reaches an enemy at x 9.5, 2.5 units away, but not one at x
// 10.5, 3.5 units away.
CharacterObjectSO Definition(int damage = 10) {
    CharacterObjectSO definition;
    definition.ID = 1;
    definition.itemType = ItemType::Character;
    definition.price = 10;
    definition.numTriggerAttack = 1;
    definition.orginalStat.damage = damage;
    definition.orginalStat.critRate = 0;
    definition.orginalStat.critDamage = 150;
    definition.orginalStat.range = 3;
    return definition;
}

// A snapshot taken on the frame a bullet was first seen. The target is copied at that moment, so
// later changes to the bullet don't alter it. The raw bullet pointer should be read only while
// that bullet is still flying, since bullets are pooled and reused.
struct Shot {
    double time;  // game seconds after the attack started
    double realTime;
    int64_t frame;
    BulletProjectile* bullet;
    engine::Handle<Enemy> target;
};

// Changes to `definition` must come before MakeHero, which hands it to Initialize; a later change
// is not passed on to a hero already built.
struct AttackingHeroTest : ::testing::Test {
    ShotField s;
    CharacterObjectSO definition = Definition();
    engine::AudioClipPtr shootSound = testing_support::SilentClip("Shot", 0.1);
    std::vector<engine::Handle<BulletProjectile>> seen;  // a reused bullet is a new life
    double startTime = 0, startRealTime = 0;

    // Registered up front because MakeHero and some tests fetch projectile templates by name.
    AttackingHeroTest() { RegisterBoardTemplates(s.t().runtime.resources(), GameData{}); }

    // Laid out as the hero templates are: a picture with the skeleton, the point the shots leave
    // from, the shot sound, and the bullet template.
    template <class Kind>
    Kind* MakeHero(glm::vec2 at = {7, 0}) {
        GameObject* object = s.t().scene().CreateGameObject("Hero");
        object->transform().SetPosition({at, 0});
        auto* hero = object->AddComponent<Kind>();
        GameObject* picture = s.t().scene().CreateGameObject("root", object);
        picture->AddComponentWith<engine::SkeletonAnimation>(
            [](engine::SkeletonAnimation& skeleton) { skeleton.skeletonData = HeroSkeleton(); });
        hero->animationHandle = picture->AddComponent<AnimationHandle>();
        hero->root = picture;
        GameObject* spawnPoint = s.t().scene().CreateGameObject("spawnPoint", object);
        spawnPoint->transform().SetLocalPosition({0.25f, 0.5f, 0});
        hero->spawnPoint = spawnPoint;
        hero->shootSFX = shootSound;
        hero->projectile = &s.Template(kBullet);
        // The field exists only on kinds derived from DelayedShotCharacter, so the check has to be
        // `if constexpr` for the template to compile for the others.
        if constexpr (std::derived_from<Kind, DelayedShotCharacter>) hero->delaySpawnBullet = kDelaySpawnBullet;
        // Comes after the wiring, so the hero already has its picture, spawn point, sound and
        // projectile when it is initialized.
        hero->Initialize(definition);
        return hero;
    }

    // A ball that completes the charge: "shock", then the kind's attack.
    void Charge(Character& hero) {
        // Both clocks are read before the trigger, so time 0 is the frame the attack starts on. A
        // second Charge moves the origin: later RunTo calls and shot times count from the new
        // attack.
        startTime = engine::Time::GameTime();
        startRealTime = engine::Time::RealTime();
        hero.Trigger(1);
    }
    // Steps frame by frame, writing down every projectile that has newly appeared.
    std::vector<Shot> Run(float seconds) {
        // Counts frames rather than clock time, so it advances equally far at time scale 2 or
        // while the game is paused. The fraction is cut off: 0.5 s is 32 frames, 0.4 s is 25, and
        // zero or negative seconds step nothing.
        std::vector<Shot> shots;
        int frames = static_cast<int>(seconds * 64);
        for (int i = 0; i < frames; ++i) {
            s.Step();
            for (BulletProjectile* bullet : s.t().scene().FindAll<BulletProjectile>()) {
                // Compares through handles instead of stored raw pointers, because a pooled bullet
                // can come back at the same address and must then count as a new shot.
                if (std::any_of(seen.begin(), seen.end(), [&](const auto& old) { return old.Get() == bullet; }))
                    continue;
                seen.emplace_back(bullet);
                shots.push_back({engine::Time::GameTime() - startTime, engine::Time::RealTime() - startRealTime,
                                 engine::Time::FrameCount(), bullet, bullet->target});
            }
        }
        return shots;
    }
    // Steps to `seconds` after the attack started.
    void RunTo(float seconds) { Run(seconds - static_cast<float>(engine::Time::GameTime() - startTime)); }

    static std::string Playing(Character& hero) {
        engine::TrackEntry* entry = hero.animationHandle->skeletonAnimation()->state().GetCurrent(0);
        return entry ? entry->animation().name : "";
    }
    // Searches everything recorded since the last Clear, so a loop that counts sounds per hero has
    // to clear the output between passes.
    std::vector<engine::AudioEvent> ShotSounds() {
        std::vector<engine::AudioEvent> found;
        for (const auto& start : static_cast<engine::RecordingAudioOutput&>(s.t().runtime.audio()).Starts())
            if (start.clip == "Shot") found.push_back(start);
        return found;
    }
    // Installs a one-entry value list and sets the card's count to 1, which makes `value` the
    // chance in percent: at 30 a draw of 29 gives the second shot and a draw of 30 does not.
    void SetDoubleShotCard(int value) {
        s.field.data.powerCardSO.powerCardInfos[static_cast<int>(PowerCardType::IncreaseDoubleShoot)].powerCardValues = {
            value};
        s.field.game->powerCardData.increaseDoubleShoot = 1;
    }
};

// Every attacking kind, made by the fixture.
struct Kind {
    const char* name;
    std::function<AttackingCharacter*(AttackingHeroTest&)> make;
};
template <class K>
Kind KindOf(const char* name) {
    return {name, [](AttackingHeroTest& test) -> AttackingCharacter* { return test.MakeHero<K>(); }};
}
const Kind kKinds[] = {
    KindOf<Character1>("Character1"), KindOf<Character2>("Character2"), KindOf<Character3>("Character3"),
    KindOf<Character4>("Character4"), KindOf<Character5>("Character5"), KindOf<Character6>("Character6"),
    KindOf<Character7>("Character7"), KindOf<Character8>("Character8"), KindOf<Character9>("Character9"),
};
// The name must be one listed in kKinds, because the search result is dereferenced without a check
// for the end.
const Kind& KindNamed(const std::string& name) {
    return *std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind& k) { return k.name == name; });
}

}  // namespace

// ---- the attack sequence of each kind ----

struct Sample {
    float time;
    const char* animation;
};
// One row per kind. Samples must be in ascending time, since the test runs forward from one to the
// next and cannot go back.
struct SequenceCase {
    const char* kind;
    float shotAt;                       // seconds after the attack started
    std::optional<float> soundVolume;   // none: the kind is silent
    bool soundWithTheShot;              // else as the attack starts
    std::vector<Sample> animations;
};

const std::vector<Sample> kAttackThenIdle{{0.125f, "shock"}, {0.5f, "attack"}, {0.875f, "idle"}};

// Shots are accepted from `shotAt` up to one frame later. Character4's 0.85 s is 54.4 frames, so
// its shot shows on frame 55, at about 0.859 s, inside the window that ends near 0.866 s. Its
// "idle" is due at about 1.467 s, hence the sample at 1.5.
const SequenceCase kSequences[] = {
    {"Character1", 0.5f, 0.5f, false, kAttackThenIdle},
    {"Character2", 0.5f, 0.5f, true, kAttackThenIdle},
    {"Character3", kDelaySpawnBullet, std::nullopt, false, kAttackThenIdle},
    // "attack" 0.6 s after "shock" started, "idle" 0.867 s after "attack" started.
    {"Character4", 0.85f, 0.5f, true, {{0.125f, "shock"}, {0.5f, "shock"}, {0.875f, "attack"}, {1.5f, "idle"}}},
    {"Character5", kDelaySpawnBullet, std::nullopt, false, kAttackThenIdle},
    {"Character6", 0.5f, 0.7f, false, kAttackThenIdle},
    {"Character7", kDelaySpawnBullet, std::nullopt, false, kAttackThenIdle},
    {"Character8", 0.5f, 0.7f, true, kAttackThenIdle},
    {"Character9", 0.5f, 0.7f, true, kAttackThenIdle},
};

TEST_F(AttackingHeroTest, EachKindQueuesItsAnimationsSoundsAndFiresOneShotOnTime) {
    for (const SequenceCase& c : kSequences) {
        SCOPED_TRACE(c.kind);
        EnemyController* enemy = s.Place({9.5f, 0});
        AttackingCharacter* hero = KindNamed(c.kind).make(*this);
        // No step is taken between this and Charge, so it is the frame on which a sound played at
        // the start of the attack is recorded.
        int64_t startFrame = engine::Time::FrameCount();
        Charge(*hero);
        std::vector<Shot> shots;
        for (const Sample& sample : c.animations) {
            // Subtracting the time already elapsed keeps samples on absolute attack times: after
            // the one at 0.125 s, the one at 0.5 s runs another 0.375 s, or 24 frames.
            auto more = Run(sample.time - static_cast<float>(engine::Time::GameTime() - startTime));
            shots.insert(shots.end(), more.begin(), more.end());
            EXPECT_EQ(Playing(*hero), sample.animation) << "at " << sample.time;
        }
        // Running on to 2 s is what proves that one shot is all: a late extra would raise the
        // count.
        auto rest = Run(2.0f - static_cast<float>(engine::Time::GameTime() - startTime));
        shots.insert(shots.end(), rest.begin(), rest.end());

        ASSERT_EQ(shots.size(), 1u);
        EXPECT_GE(shots[0].time, c.shotAt);
        EXPECT_LT(shots[0].time, c.shotAt + 1 / 64.0);
        EXPECT_EQ(shots[0].target.Get(), enemy);
        auto sounds = ShotSounds();
        if (!c.soundVolume) {
            EXPECT_TRUE(sounds.empty());
        } else {
            ASSERT_EQ(sounds.size(), 1u);
            EXPECT_FLOAT_EQ(sounds[0].volume, *c.soundVolume);
            EXPECT_EQ(sounds[0].frame, c.soundWithTheShot ? shots[0].frame : startFrame);
        }
        EXPECT_EQ(hero->currentPower, 0);

        // The hero goes first so that it cannot act during the clean-up. The sounds are cleared
        // because the next kind expects exactly one, and the enemy list is emptied so that the
        // next kind meets only its own enemy.
        engine::Destroy(&hero->gameObject());
        ShotField::Kill(*enemy);
        static_cast<engine::RecordingAudioOutput&>(s.t().runtime.audio()).Clear();
        s.StepSeconds(3.5f);  // the body and the bullet go back to their pools
        s.spawner->enemys.clear();
    }
}

TEST_F(AttackingHeroTest, TheShotsOfTheGunnerAndTheBomberFollowTheTimeScaleTheOthersDoNot) {
    const struct {
        const char* kind;
        double realSecondsAtScale2;
    } cases[] = {{"Character1", 0.25}, {"Character3", kDelaySpawnBullet / 2}, {"Character2", 0.5},
                 {"Character5", kDelaySpawnBullet}};
    engine::Time::SetTimeScale(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        s.Place({9.5f, 0});
        AttackingCharacter* hero = KindNamed(c.kind).make(*this);
        Charge(*hero);
        auto shots = Run(1.0f);
        ASSERT_FALSE(shots.empty());
        EXPECT_GE(shots[0].realTime, c.realSecondsAtScale2);
        EXPECT_LT(shots[0].realTime, c.realSecondsAtScale2 + 1 / 64.0);
        engine::Destroy(&hero->gameObject());
        s.spawner->enemys.clear();
    }
}

// The enemy is about 2.83 units off on a diagonal, inside range 3, so a straight arrow reaches it
// only if it was aimed. The hero at (7, 0) plus the spawn point's offset (0.25, 0.5) gives the
// expected (7.25, 0.5).
TEST_F(AttackingHeroTest, TheShotLeavesFromTheSpawnPointWithAFreshRecordAndTheStraightOnesAreAimed) {
    definition.orginalStat.damage = 6;
    EnemyController* enemy = s.Place({9, 2});
    auto* hero = MakeHero<Character2>();
    hero->projectile = &s.Template("Projectiles/Arrow");
    Charge(*hero);
    // Stops on the frame the arrow appears, before it has travelled, so its position is still that
    // of the spawn point.
    RunTo(0.5f);
    auto arrows = s.t().scene().FindAll<StraightProjectile>();
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(glm::vec2(arrows[0]->transform().position()), glm::vec2(7.25f, 0.5f));
    EXPECT_EQ(arrows[0]->owner.Get(), hero);
    EXPECT_EQ(arrows[0]->damageInfo.damage, 6);
    RunTo(1.0f);
    EXPECT_EQ(ShotField::DamageTaken(*enemy), 6);
}

TEST_F(AttackingHeroTest, AShotCarriesTheDamageOfItsMomentALevelUpRaisesTheNextShot) {
    EnemyController* enemy = s.Place({9.5f, 0});
    auto* hero = MakeHero<Character2>();
    Charge(*hero);
    auto shots = Run(0.5f);
    ASSERT_EQ(shots.size(), 1u);
    // The first bullet was created with damage 10 and keeps it. The next one carries 20, which
    // brings the total to 30.
    hero->LevelUp();  // while the bullet flies
    RunTo(1.5f);
    EXPECT_EQ(ShotField::DamageTaken(*enemy), 10);
    Charge(*hero);
    Run(1.0f);
    EXPECT_EQ(ShotField::DamageTaken(*enemy), 30);
}

TEST_F(AttackingHeroTest, TheAlchemistHitsForTenWhateverItsLevelAndStats) {
    // Damage 50, a certain critical hit and two level-ups would each raise an ordinary hit, so 10
    // with type NORMAL shows that none of them reaches this kind's shot.
    definition.orginalStat.damage = 50;
    definition.orginalStat.critRate = 100;
    EnemyController* enemy = s.Place({9.5f, 0});
    auto* hero = MakeHero<Character9>();
    hero->LevelUp();
    hero->LevelUp();
    Charge(*hero);
    auto shots = Run(1.0f);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].bullet->damageInfo.damageType, DamageType::NORMAL);
    EXPECT_EQ(ShotField::DamageTaken(*enemy), 10);
}

// ---- target choice ----

TEST_F(AttackingHeroTest, TheNearestLiveEnemyInRangeIsTakenAndTheHeroTurnsToIt) {
    // Only 1 unit away and so the closest of all, but already dying, which must rule it out.
    EnemyController* dying = s.Place({8, 0});
    ShotField::Kill(*dying);
    EnemyController* nearest = s.Place({5, 0});   // 2 units, on the left
    s.Place({9.5f, 0});                            // 2.5 units
    s.Place({10.5f, 0});                           // out of range
    auto* hero = MakeHero<Character8>();
    Charge(*hero);
    EXPECT_EQ(hero->target.Get(), nearest);
    // A negative x scale mirrors the picture, so the hero faces left.
    EXPECT_EQ(hero->root->transform().localScale(), glm::vec3(-1, 1, 1));
    auto shots = Run(1.0f);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].target.Get(), nearest);
}

TEST_F(AttackingHeroTest, ALiveTargetIsKeptBeyondRangeAndReplacedWhenItDies) {
    EnemyController* first = s.Place({9, 0});
    auto* hero = MakeHero<Character2>();
    Charge(*hero);
    Run(1.0f);
    // Now 6 units away, twice the range, while the new enemy stands 1 unit away. Keeping the first
    // shows that range and distance matter when a target is chosen, not while it lives.
    first->transform().SetPosition(ShotField::AtDepth({13, 0}));  // far out of range
    EnemyController* closer = s.Place({8, 0});
    Charge(*hero);
    auto shots = Run(1.0f);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].target.Get(), first);
    EXPECT_EQ(hero->root->transform().localScale(), glm::vec3(1, 1, 1));

    ShotField::Kill(*first);
    Charge(*hero);
    shots = Run(1.0f);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].target.Get(), closer);
}

// The enemy is 3.5 units away, just past range 3. The charge is spent all the same, and even kinds
// that sound at the start of their attack stay silent.
TEST_F(AttackingHeroTest, WithoutAnEnemyInRangeNoKindFiresAndEachGoesBackToIdle) {
    s.Place({10.5f, 0});
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        AttackingCharacter* hero = kind.make(*this);
        Charge(*hero);
        EXPECT_FALSE(hero->target);
        // At this moment a hero with a target would be in "attack", or still in "shock" for
        // Character4, so "idle" shows that the attack was skipped.
        RunTo(0.5f);
        EXPECT_EQ(Playing(*hero), "idle");
        EXPECT_TRUE(Run(1.5f).empty());
        EXPECT_EQ(hero->currentPower, 0);
        engine::Destroy(&hero->gameObject());
    }
    EXPECT_TRUE(ShotSounds().empty());
}

// ---- second shots ----

TEST_F(AttackingHeroTest, TheDoubleShotCardGivesEveryKindButTheLaserASecondShotAtTheSameTarget) {
    // A gap of -1 marks the kind that gets no second shot. Character1 is left out because its
    // second shot has its own rule, tested further down.
    const struct {
        const char* kind;
        double gap;  // the second sequence starts as the first shot leaves, and takes as long
    } cases[] = {{"Character2", 0.5}, {"Character3", kDelaySpawnBullet}, {"Character4", 0.85},
                 {"Character5", kDelaySpawnBullet}, {"Character7", kDelaySpawnBullet},
                 {"Character8", 0.5}, {"Character9", 0.5}, {"Character6", -1}};
    // 0 must give no second shot and 100 a certain one. 150 checks that a chance above 100 still
    // gives two shots, not three.
    for (int card : {0, 100, 150}) {
        SetDoubleShotCard(card);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.kind << " with the card at " << card);
            EnemyController* enemy = s.Place({9.5f, 0});
            AttackingCharacter* hero = KindNamed(c.kind).make(*this);
            Charge(*hero);
            auto shots = Run(2.5f);
            bool twice = card > 0 && c.gap > 0;
            ASSERT_EQ(shots.size(), twice ? 2u : 1u);
            if (twice) {
                EXPECT_GE(shots[1].time - shots[0].time, c.gap);
                EXPECT_LT(shots[1].time - shots[0].time, c.gap + 1 / 64.0);
                EXPECT_EQ(shots[1].target.Get(), enemy);
            }
            engine::Destroy(&hero->gameObject());
            ShotField::Kill(*enemy);
            s.StepSeconds(3.5f);
            s.spawner->enemys.clear();
        }
    }
}

TEST_F(AttackingHeroTest, TheCardIsRolledOnceWhenTheFirstShotLeavesAndASecondShotNeverRollsForAThird) {
    SetDoubleShotCard(30);
    // The alchemist's fixed record rolls no critical hit: its draws are the card's roll and the
    // enemy's own roll on each hit.
    for (int draw : {29, 30}) {
        SCOPED_TRACE(draw);
        // Installed anew for each draw, so the list of draws made starts empty. The first number
        // answers the card's roll, and the 99s answer the enemy's rolls.
        ScriptedRandom& random = ScriptedRandom::Install(s.t().runtime.random(), {draw, 99, 99});
        s.Place({9.5f, 0});
        auto* hero = MakeHero<Character9>();
        Charge(*hero);
        // One frame short of the shot. No draw so far, then exactly one after the next frame, pins
        // the roll to the moment the shot leaves.
        RunTo(0.5f - 1 / 64.0f);
        EXPECT_TRUE(random.made.empty());
        auto shots = Run(1 / 64.0f);
        ASSERT_EQ(shots.size(), 1u);
        ASSERT_EQ(random.made.size(), 1u);
        EXPECT_EQ(random.made[0].minInclusive, 0);
        EXPECT_EQ(random.made[0].maxExclusive, 100);
        RunTo(1.0f - 1 / 64.0f);
        EXPECT_EQ(random.made.size(), 2u);  // the first hit
        // The second shot is due on this frame, at 1.0 s. The number of draws stays at 2 either
        // way, so that shot made no roll of its own.
        shots = Run(1 / 64.0f);
        EXPECT_EQ(shots.size(), draw < 30 ? 1u : 0u);
        EXPECT_EQ(random.made.size(), 2u);
        engine::Destroy(&hero->gameObject());
        s.StepSeconds(1);
        s.spawner->enemys.clear();
    }
}

// The neighbour at x 9.75 is alive and in range, so a second shot that chose its target afresh
// could go there.
TEST_F(AttackingHeroTest, TheSecondShotGoesAtTheFirstShotsTargetEvenWhenItHasDied) {
    SetDoubleShotCard(100);
    EnemyController* enemy = s.Place({9.5f, 0});
    s.Place({9.75f, 0});
    auto* hero = MakeHero<Character2>();
    Charge(*hero);
    Run(0.75f);
    ShotField::Kill(*enemy);
    // Read after the kill, so that whatever the kill itself adds is not taken for a hit by the
    // second shot.
    int hits = s.Hits();
    auto shots = Run(1.0f);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].target.Get(), enemy);
    EXPECT_EQ(s.Hits(), hits);  // a dying enemy takes nothing
}

// The second shot needs both level 2 and a successful roll on the hero's own rate. The card stands
// at 100 throughout, yet the first two cases still expect a single shot.
TEST_F(AttackingHeroTest, TheGunnerFiresASecondTimeOnItsOwnRateFromLevelTwoOn) {
    const struct {
        int level;
        int doubleAttackRate;
        size_t shots;
    } cases[] = {{1, 100, 1}, {2, 0, 1}, {2, 100, 2}, {3, 100, 2}};
    SetDoubleShotCard(100);  // not the gunner's business
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", rate " << c.doubleAttackRate);
        s.Place({9.5f, 0});
        auto* hero = MakeHero<Character1>();
        hero->doubleAttackRate = c.doubleAttackRate;
        // A new hero is at level 1, so level 3 takes two calls and level 1 none.
        for (int level = 1; level < c.level; ++level) hero->LevelUp();
        Charge(*hero);
        std::vector<Shot> shots = Run(1.25f);
        if (c.shots == 2) {
            EXPECT_EQ(Playing(*hero), "attack");  // again, d after "idle" started
        }
        auto rest = Run(1.25f);
        shots.insert(shots.end(), rest.begin(), rest.end());
        ASSERT_EQ(shots.size(), c.shots);
        if (c.shots == 2) {
            EXPECT_GE(shots[1].time, 1.0);
            EXPECT_LT(shots[1].time, 1.0 + 1 / 64.0);
        }
        EXPECT_EQ(Playing(*hero), "idle");
        EXPECT_EQ(ShotSounds().size(), 1u);  // the second shot is silent
        static_cast<engine::RecordingAudioOutput&>(s.t().runtime.audio()).Clear();
        engine::Destroy(&hero->gameObject());
        s.spawner->enemys.clear();
    }
}

// ---- a hero that leaves mid-attack ----

TEST_F(AttackingHeroTest, AHeroSoldOrMergedAwayBetweenItsAttackStepsDoesNothingMore) {
    SetDoubleShotCard(100);
    s.Place({9.5f, 0});
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        AttackingCharacter* hero = kind.make(*this);
        Charge(*hero);
        // Every kind has started its attack by now, but the earliest shot is due at 0.375 s, so
        // any shot seen later would come from a hero that is gone.
        RunTo(0.25f);
        engine::Destroy(&hero->gameObject());
        EXPECT_TRUE(Run(2.5f).empty());
    }
}

TEST_F(AttackingHeroTest, AGunnerSoldBetweenItsTwoShotsFiresNoSecond) {
    s.Place({9.5f, 0});
    auto* hero = MakeHero<Character1>();
    hero->doubleAttackRate = 100;
    hero->LevelUp();
    Charge(*hero);
    // The first shot leaves at 0.5 s and the second would leave at 1.0 s, so 0.75 s falls between
    // them.
    ASSERT_EQ(Run(0.75f).size(), 1u);
    engine::Destroy(&hero->gameObject());
    EXPECT_TRUE(Run(1.0f).empty());
}

TEST_F(AttackingHeroTest, AttackStepsGoOnWhileTheGameIsPausedAndTheirShotsWaitForTheResume) {
    EnemyController* enemy = s.Place({9.5f, 0});
    auto* hero = MakeHero<Character2>();
    Charge(*hero);
    s.Pause();
    auto shots = Run(1.0f);
    ASSERT_EQ(shots.size(), 1u);
    // The shot came at 0.5 s and half a second of paused frames has passed, yet the bullet is
    // still at the spawn point. It flies and hits only after the resume.
    EXPECT_EQ(glm::vec2(shots[0].bullet->transform().position()), glm::vec2(7.25f, 0.5f));
    EXPECT_EQ(ShotField::DamageTaken(*enemy), 0);
    s.Resume();
    Run(0.5f);
    EXPECT_EQ(ShotField::DamageTaken(*enemy), 10);
}
