#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scene/BoardTemplates.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/BareGameManager.h"
#include "support/CharacterStandIn.h"
#include "support/FakeSkeleton.h"
#include "support/ScriptedRandom.h"
#include "support/TestRuntime.h"

using testing_support::CharacterStandIn;
using testing_support::kFrame;
using testing_support::ScriptedRandom;
using testing_support::TestRuntime;

namespace {

// The base under test, with an attack that only writes down its damage record.
class StandInHero final : public CharacterStandIn {};

// The critical rate of 0 keeps damage plain in tests that do not set their own rate. With 3
// charges needed, a single ball of power 1 leaves the hero charging.
CharacterObjectSO Definition(int id = 4, int numTriggerAttack = 3, int damage = 10, int price = 30) {
    CharacterObjectSO definition;
    definition.ID = id;
    definition.itemType = ItemType::Character;
    definition.price = price;
    definition.numTriggerAttack = numTriggerAttack;
    definition.orginalStat.damage = damage;
    definition.orginalStat.critRate = 0;
    definition.orginalStat.critDamage = 150;
    definition.orginalStat.range = 4.5f;
    return definition;
}

struct HeroTest : ::testing::Test {
    // Declared first because the initialisers below use it, and members are built in the order of
    // their declaration.
    TestRuntime t;
    GameManager* game = testing_support::AddBareGameManager(t.scene());
    ScriptedRandom& random = ScriptedRandom::Install(t.runtime.random());
    CharacterObjectSO definition = Definition();

    // The tile test loads kTileTemplate from these resources, so the templates are registered
    // before a test body runs. An empty GameData is enough for that.
    HeroTest() { RegisterBoardTemplates(t.runtime.resources(), GameData{}); }

    // Laid out as the hero templates are, with a skeleton whose times are exact in frames.
    StandInHero* MakeHero(glm::vec3 position = {2, 3, 0}) {
        engine::GameObject* object = t.scene().CreateGameObject("Hero");
        object->transform().SetPosition(position);
        auto* hero = object->AddComponent<StandInHero>();
        engine::GameObject* picture = t.scene().CreateGameObject("root", object);
        picture->AddComponentWith<engine::SkeletonAnimation>(
            [](engine::SkeletonAnimation& skeleton) { skeleton.skeletonData = testing_support::FakeSkeleton(); });
        // Added to the object that already carries the skeleton. Playing and the tint test reach
        // that skeleton through this handle.
        hero->animationHandle = picture->AddComponent<AnimationHandle>();
        hero->root = picture;
        hero->characterID = definition.ID;
        return hero;
    }
    // Uses the definition as it stands at the call, so a test changes price, charges or critical
    // values before calling it. The level must be set afterwards, because Initialize puts it back
    // to 1.
    StandInHero* MakePlacedHero() {
        StandInHero* hero = MakeHero();
        hero->Initialize(definition);
        return hero;
    }
    static std::string Playing(Character& hero) {
        engine::TrackEntry* entry = hero.animationHandle->skeletonAnimation()->state().GetCurrent(0);
        return entry ? entry->animation().name : "";
    }
    static bool FillShown(Character& hero) { return hero.levelDisplay->fill->gameObject().activeInHierarchy(); }
    static float Fill(Character& hero) { return hero.levelDisplay->fill->fillAmount; }
};

}  // namespace

TEST_F(HeroTest, InitializeCopiesTheDefinitionShowsTheBadgeAndIdles) {
    definition.orginalStat.critRate = 20;
    StandInHero* hero = MakeHero();
    // A level other than 1, so that the check below shows Initialize resetting it.
    hero->level = 2;
    hero->Initialize(definition);
    // The hero points at the caller's definition itself, so that object must outlive the hero's
    // use of it.
    EXPECT_EQ(hero->characterObject, &definition);
    EXPECT_EQ(hero->characterID, 4);
    EXPECT_EQ(hero->level, 1);
    EXPECT_EQ(hero->characterStats.damage, 10);
    EXPECT_EQ(hero->characterStats.critRate, 20);
    EXPECT_EQ(hero->characterStats.range, 4.5f);
    ASSERT_TRUE(hero->levelDisplay);
    EXPECT_EQ(hero->levelDisplay->transform().parent(), &hero->transform());
    // The badge pictures are indexed from zero: level 1 shows lvSprs[0], and level 3 shows
    // lvSprs[2].
    EXPECT_EQ(hero->levelDisplay->spriteRenderer->sprite, hero->levelDisplay->lvSprs[0]);
    EXPECT_FALSE(FillShown(*hero));
    EXPECT_EQ(Playing(*hero), "idle");
    EXPECT_TRUE(hero->animationHandle->skeletonAnimation()->state().GetCurrent(0)->loop());
}

struct ChargeCase {
    // Becomes part of the generated test name, so it may hold only letters, digits and underscores
    // and must be unique in the suite.
    const char* name;
    int numTriggerAttack;
    // One entry per ball. The two lists below are read at the same index and need the same length.
    std::vector<float> powers;
    std::vector<int> powerAfter;  // currentPower after each ball
    std::vector<int> attacksAfter;
};

class HeroChargeTest : public HeroTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(HeroChargeTest, AttacksOnTheBallThatCompletesTheChargeAndDropsTheSurplus) {
    const ChargeCase& c = GetParam();
    definition.numTriggerAttack = c.numTriggerAttack;
    StandInHero* hero = MakePlacedHero();
    for (size_t ball = 0; ball < c.powers.size(); ++ball) {
        hero->Trigger(c.powers[ball]);
        SCOPED_TRACE(testing::Message() << "ball " << ball + 1);
        EXPECT_EQ(hero->currentPower, c.powerAfter[ball]);
        // No time has passed since Trigger, so the attack is counted at once, while "shock" is
        // still playing and before "attack" begins.
        EXPECT_EQ(hero->launchCount(), c.attacksAfter[ball]);
        EXPECT_EQ(Playing(*hero), "shock");
        t.Step(32);  // past "shock", and "attack" when there was one
    }
}

// Power is cut to a whole number per ball: 1.9 counts as 1, so three such balls make 3 and attack,
// and 0.99 adds 0. Reaching the limit sets the charge to 0 whatever is left over: 1 + 1 + 2 = 4
// attacks once, and the next ball starts again at 1. A single ball of 101 likewise gives one
// attack, not many.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroChargeTest,
    ::testing::Values(
        ChargeCase{"EveryThirdBall", 3, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 2, 0, 1, 2, 0, 1, 2, 0},
                   {0, 0, 1, 1, 1, 2, 2, 2, 3}},
        ChargeCase{"SurplusIsDropped", 3, {1, 1, 2, 1}, {1, 2, 0, 1}, {0, 0, 1, 1}},
        ChargeCase{"PowerIsTruncated", 3, {1.9f, 1.9f, 1.9f, 0.99f}, {1, 2, 0, 0}, {0, 0, 1, 1}},
        ChargeCase{"ATileBonusOfHundredAttacksEveryBall", 3, {101, 101, 101}, {0, 0, 0}, {1, 2, 3}},
        ChargeCase{"OneChargeAttacksEveryBall", 1, {1, 1}, {0, 0}, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroTest, AChargingBallShocksThenIdlesAndAnAttackingOneShocksThenAttacksThenIdles) {
    StandInHero* hero = MakePlacedHero();
    hero->Trigger(1);
    EXPECT_EQ(Playing(*hero), "shock");
    t.Step(16);  // the fake "shock" lasts 0.25 s
    EXPECT_EQ(Playing(*hero), "idle");

    // One charge is already there, so 1 + 2 reaches the 3 needed and "attack" is queued behind
    // "shock".
    hero->Trigger(2);
    EXPECT_EQ(Playing(*hero), "shock");
    t.Step(16);
    EXPECT_EQ(Playing(*hero), "attack");
    t.Step(32);  // and "attack" 0.5 s
    EXPECT_EQ(Playing(*hero), "idle");
    EXPECT_TRUE(hero->animationHandle->skeletonAnimation()->state().GetCurrent(0)->loop());
}

// The bar shows what is missing as a share of what is needed: after one ball (3 - 1) / 3, after
// two (3 - 2) / 3.
TEST_F(HeroTest, TheBarShowsTheMissingChargesAndFullAgainATenthOfASecondAfterAnAttack) {
    StandInHero* hero = MakePlacedHero();
    hero->OnStartWave();
    EXPECT_TRUE(FillShown(*hero));
    EXPECT_EQ(Fill(*hero), 1.0f);
    hero->Trigger(1);
    EXPECT_FLOAT_EQ(Fill(*hero), 2.0f / 3.0f);
    hero->Trigger(1);
    EXPECT_FLOAT_EQ(Fill(*hero), 1.0f / 3.0f);
    // The attacking ball shows what is missing before the reset: nothing, or less than nothing.
    hero->Trigger(5);
    EXPECT_LE(Fill(*hero), 0.0f);
    // The refresh runs in real time, so a stopped game clock does not hold it.
    engine::Time::SetTimeScale(0);
    t.Step(6);  // 0.094 s
    EXPECT_LE(Fill(*hero), 0.0f);
    t.Step(1);  // 0.109 s
    EXPECT_EQ(Fill(*hero), 1.0f);
}

TEST_F(HeroTest, TheRefreshIsTaggedWithTheHeroAndDiesWithIt) {
    StandInHero* hero = MakePlacedHero();
    hero->Trigger(3);
    // An attack starts exactly one tween, the delayed refresh of the bar. The hero is its tag,
    // which is how Kill finds it.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
    engine::Tweens::Kill(hero);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);

    // Attacks again with 3, because Trigger had already set the charge to 0. Killing the refresh
    // stops just the late update of the bar.
    hero->Trigger(3);
    engine::Destroy(&hero->gameObject());
    // Eight frames are 0.125 s, past the 0.1 s at which the refresh would have run.
    t.Step(8);  // the refresh never reaches the destroyed hero
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(HeroTest, TheChargeCarriesOverIntoTheNextWaveWithTheBarHiddenBetween) {
    StandInHero* hero = MakePlacedHero();
    hero->OnStartWave();
    hero->Trigger(1);
    hero->Trigger(1);
    // Hides the bar and leaves currentPower alone. That is why the third ball, which comes after
    // the next OnStartWave, completes the charge.
    hero->OnPrepareWave();
    EXPECT_FALSE(FillShown(*hero));
    EXPECT_EQ(hero->currentPower, 2);
    hero->OnStartWave();
    EXPECT_TRUE(FillShown(*hero));
    EXPECT_FLOAT_EQ(Fill(*hero), 1.0f / 3.0f);
    hero->Trigger(1);
    EXPECT_EQ(hero->launchCount(), 1);
}

TEST_F(HeroTest, ATileChargesItsHeroOnlyDuringAWaveWithItsBonus) {
    StandInHero* hero = MakePlacedHero();
    auto* tile = engine::Instantiate(*t.runtime.resources().Load(kTileTemplate))->GetComponent<TileObject>();
    tile->SetObject(hero);
    // No battle is running yet, so the tile passes nothing on and the hero's charge stays at 0.
    tile->Trigger(1);
    EXPECT_EQ(hero->currentPower, 0);
    LevelController::SetLevelState(ELevelState::Battle);
    // With the bonus, each ball of power 1 reaches the 3 needed by itself. Without it, two balls
    // would leave the charge at 2 and launch nothing.
    tile->SetPowerBonus(100);
    tile->Trigger(1);
    tile->Trigger(1);
    EXPECT_EQ(hero->launchCount(), 2);
}

TEST_F(HeroTest, EveryShotMakesItsOwnRecordAtTheCurrentLevel) {
    definition.orginalStat.critRate = 50;
    definition.orginalStat.critDamage = 200;
    StandInHero* hero = MakePlacedHero();
    struct Shot {
        int draw;
        bool levelUpBefore;
        int damage;
        DamageType type;
        int statAfter;
    };
    // A draw below the rate is critical: with 50, a draw of 49 is and 50 is not. In the fourth
    // shot the hero is at level 3, so the stat is 10 x 3 = 30 and the record 30 x 200 / 100 = 60.
    const Shot shots[] = {
        {99, false, 10, DamageType::NORMAL, 10},
        {0, false, 20, DamageType::CRITICAL, 10},  // the crit doubles the record, not the stat
        {99, true, 20, DamageType::NORMAL, 20},
        {49, true, 60, DamageType::CRITICAL, 30},
        {50, false, 30, DamageType::NORMAL, 30},
    };
    int shotNumber = 0;
    for (const Shot& shot : shots) {
        SCOPED_TRACE(testing::Message() << "shot " << ++shotNumber);
        if (shot.levelUpBefore) hero->LevelUp();
        // The draw must be queued before Trigger, because the shot takes it. A power of 3 is a
        // full charge, so each Trigger here fires one shot.
        random.Push(shot.draw);
        hero->Trigger(3);
        // Stops the test if nothing was launched, since the next lines read the record.
        ASSERT_TRUE(hero->lastLaunch());
        EXPECT_EQ(hero->lastLaunch()->damage, shot.damage);
        EXPECT_EQ(hero->lastLaunch()->damageType, shot.type);
        EXPECT_EQ(hero->characterStats.damage, shot.statAfter);
    }
    EXPECT_EQ(random.made.size(), 5u);  // one critical roll per shot
}

TEST_F(HeroTest, LevelUpRaisesTheLevelAndTheBadgeButNotTheStats) {
    StandInHero* hero = MakePlacedHero();
    hero->LevelUp();
    EXPECT_EQ(hero->level, 2);
    EXPECT_EQ(hero->levelDisplay->spriteRenderer->sprite, hero->levelDisplay->lvSprs[1]);
    // The damage stays at 10 until a shot is made, which then sets it from the new level.
    EXPECT_EQ(hero->characterStats.damage, 10);
    EXPECT_FALSE(hero->IsMaxLevel());
    hero->LevelUp();
    EXPECT_EQ(hero->levelDisplay->spriteRenderer->sprite, hero->levelDisplay->lvSprs[2]);
    EXPECT_TRUE(hero->IsMaxLevel());
}

TEST_F(HeroTest, SellsForPriceTimesLevelHalvedUnlessTheRecyclingBinIsOwned) {
    struct Case {
        int price, level, recyclingBin, sell;
    };
    // Price and level are multiplied before halving, and the half is rounded down: 25 x 3 = 75
    // gives 37, where halving first would give 12 x 3 = 36.
    const Case cases[] = {{30, 2, 0, 30}, {30, 2, 1, 60}, {25, 1, 0, 12}, {25, 1, 1, 25}, {25, 3, 0, 37}, {25, 3, 1, 75}};
    for (const Case& c : cases) {
        definition.price = c.price;
        StandInHero* hero = MakePlacedHero();
        // Set after placing, because Initialize has just put the level back to 1.
        hero->level = c.level;
        game->powerCardData.recyclingBin = c.recyclingBin;
        EXPECT_EQ(hero->GetPriceSell(), c.sell) << c.price << " at level " << c.level << ", bin " << c.recyclingBin;
    }
}

TEST_F(HeroTest, MergesOnlyTheSameHeroAtTheSameLevelBelowTheTop) {
    struct Case {
        int level, id, otherLevel, otherId;
        bool merges;
    };
    // Level 3 is the top, so two equal heroes there do not merge. In the other refused pairs
    // either the level or the ID differs.
    const Case cases[] = {
        {1, 4, 1, 4, true}, {2, 4, 2, 4, true}, {3, 4, 3, 4, false},
        {2, 4, 1, 4, false}, {1, 4, 2, 4, false}, {1, 4, 1, 5, false},
    };
    for (const Case& c : cases) {
        // Not initialised: the comparison needs just the level and ID set below.
        StandInHero* board = MakeHero();
        StandInHero* dragged = MakeHero();
        board->level = c.level;
        board->characterID = c.id;
        dragged->level = c.otherLevel;
        dragged->characterID = c.otherId;
        EXPECT_EQ(board->CheckMerge(*dragged), c.merges)
            << "level " << c.level << " id " << c.id << " with level " << c.otherLevel << " id " << c.otherId;
    }
}

TEST_F(HeroTest, FlipsThePictureTowardATargetOnTheLeftOnly) {
    struct Case {
        float targetX;
        glm::vec3 scale;
    };
    // The hero stands at x = 2. A target at exactly 2 counts as not left, and because the same
    // hero is used throughout, that case also shows the scale returning from -1 to 1.
    const Case cases[] = {{1.99f, {-1, 1, 1}}, {-5, {-1, 1, 1}}, {2, {1, 1, 1}}, {2.01f, {1, 1, 1}}};
    StandInHero* hero = MakePlacedHero();
    for (const Case& c : cases) {
        hero->Flip({c.targetX, 10});
        EXPECT_EQ(hero->root->transform().localScale(), c.scale) << c.targetX;
    }
}

TEST_F(HeroTest, SetColorTintsTheSkeleton) {
    StandInHero* hero = MakePlacedHero();
    // Works through the interface the hero is selected by. The last check shows that its transform
    // is the hero's own and not a second one.
    ISelectableObject* piece = hero;
    piece->SetColor(engine::Color{1, 0, 0, 1});
    EXPECT_EQ(hero->animationHandle->skeletonAnimation()->tint, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(&piece->transform(), &hero->transform());
}
