// The drummer over whole waves of a played level: at each wave's start the bonuses of every
// drummer are given afresh from the board as it stands, and its drumming sounds only during waves.
#include <gtest/gtest.h>

#include "Scripts/Character/Character10.h"
#include "Scripts/Common/AudioManager.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "support/BattleScene.h"
#include "support/Pointer.h"

using testing_support::BattleScene;
using testing_support::Plan;
using testing_support::Turn;

namespace {

constexpr int kDrummer = 10, kBomber = 3, kEngineer = 6;  // definition damage 16 and 30

// Waves of one enemy each.
SpawnInfo Waves(int count) {
    std::vector<WaveInfo> waves(count, WaveInfo(100, {Turn(0, 1)}));
    return Plan(waves);
}

struct Stats {
    int damage, critRate, critDamage;
};

Stats Of(const Character& hero) {
    return {hero.characterStats.damage, hero.characterStats.critRate, hero.characterStats.critDamage};
}

// The definition's values plus a bonus.
Stats Definition(const Character& hero, Stats bonus = {0, 0, 0}) {
    const CharacterStats& original = hero.characterObject->orginalStat;
    return {original.damage + bonus.damage, original.critRate + bonus.critRate, original.critDamage + bonus.critDamage};
}

void ExpectStats(const Character& hero, Stats expected, const char* what) {
    Stats stats = Of(hero);
    EXPECT_EQ(stats.damage, expected.damage) << what;
    EXPECT_EQ(stats.critRate, expected.critRate) << what;
    EXPECT_EQ(stats.critDamage, expected.critDamage) << what;
}

struct SupportScene : BattleScene {
    explicit SupportScene(int waves = 3) : BattleScene(Waves(waves)) {}

    UIIngameScreen& screen() { return *level().ingameScreen; }
    // The tower stands on (0, 0) and fires along the first row and column: the heroes stand off
    // its lines, so none of them fires and overwrites its damage stat.
    void Fight() { testing_support::Press(run.t, *screen().fightButton); }
    void ClearWave() {
        for (int frame = 0; frame < 64 * 40 && spawner().enemys.empty(); ++frame) Step();
        KillAll();
        for (int frame = 0; frame < 64 * 5 && LevelController::levelState() == ELevelState::Battle; ++frame) Step();
    }
    void Sell(Coordinate cell) {
        TileObject* tile = level().GetTileObject(cell);
        engine::Destroy(&dynamic_cast<Character*>(tile->GetSelectable())->gameObject());
        tile->SetObject(nullptr);
    }
    bool Drumming() { return AudioManager::Instance()->loopSoundPlayer->isPlaying(); }
};

}  // namespace

TEST(SupportHero, BonusesFollowTheLevelOfTheDrummerAndTheBoardAtEachWaveStart) {
    struct Case {
        int drummerLevel;
        Stats bonus30, bonus16;  // on a neighbour of definition damage 30, and of 16
    };
    for (Case c : {Case{1, {4, 0, 0}, {2, 0, 0}}, Case{2, {4, 15, 0}, {2, 15, 0}}, Case{3, {4, 15, 25}, {2, 15, 25}}}) {
        SCOPED_TRACE(c.drummerLevel);
        SupportScene scene;
        scene.PlaceHero(kDrummer, {2, 2}, c.drummerLevel);
        Character* above = scene.PlaceHero(kEngineer, {2, 3});
        Character* right = scene.PlaceHero(kBomber, {3, 2});
        Character* apart = scene.PlaceHero(kBomber, {1, 1});  // diagonal: no neighbour
        scene.Step();
        ExpectStats(*above, Definition(*above), "before the first wave");

        scene.Fight();
        ASSERT_EQ(LevelController::levelState(), ELevelState::Battle);
        ExpectStats(*above, Definition(*above, c.bonus30), "above, wave 1");
        ExpectStats(*right, Definition(*right, c.bonus16), "right, wave 1");
        ExpectStats(*apart, Definition(*apart), "apart, wave 1");

        // Between the waves the hero on the right is moved away and the one above is sold; the
        // one apart moves next to the drummer.
        scene.ClearWave();
        ASSERT_EQ(LevelController::levelState(), ELevelState::Prepare);
        scene.level().GetTileObject({3, 2})->SetObject(nullptr);
        scene.level().GetTileObject({3, 1})->SetObject(right);
        scene.Sell({2, 3});
        scene.level().GetTileObject({1, 1})->SetObject(nullptr);
        scene.level().GetTileObject({1, 2})->SetObject(apart);
        scene.Step();

        scene.Fight();
        ASSERT_EQ(LevelController::levelState(), ELevelState::Battle);
        ExpectStats(*right, Definition(*right), "moved away, wave 2");  // not kept, not stacked
        ExpectStats(*apart, Definition(*apart, c.bonus16), "moved next to it, wave 2");
        Character10& drummer = *dynamic_cast<Character10*>(scene.level().GetTileObject({2, 2})->GetSelectable());
        EXPECT_EQ(drummer.listCharacterBuff.size(), 1u);
    }
}

TEST(SupportHero, TwoDrummersAddUpOnTheirSharedNeighbourInEveryWaveAndStrengthenEachOther) {
    SupportScene scene;
    // The drummers stand below and to the left of the engineer and next to each other's corner;
    // a third drummer beside the second makes a pair.
    scene.PlaceHero(kDrummer, {2, 1}, 3);
    Character* left = scene.PlaceHero(kDrummer, {1, 2}, 3);
    Character* engineer = scene.PlaceHero(kEngineer, {2, 2});
    Character* pair = scene.PlaceHero(kDrummer, {1, 3}, 1);
    scene.Step();

    for (int wave = 1; wave <= 2; ++wave) {
        SCOPED_TRACE(wave);
        scene.Fight();
        ASSERT_EQ(LevelController::levelState(), ELevelState::Battle);
        ExpectStats(*engineer, Definition(*engineer, {8, 30, 50}), "shared neighbour");
        ExpectStats(*left, Definition(*left, {0, 0, 0}), "level-1 drummer's neighbour (damage 0)");
        ExpectStats(*pair, Definition(*pair, {0, 15, 25}), "level-3 drummer's neighbour");
        scene.ClearWave();
        ASSERT_EQ(LevelController::levelState(), ELevelState::Prepare);
    }
}

TEST(SupportHero, DrumsOnlyDuringWavesWithoutChargingAndFallsSilentWhenTheLevelEnds) {
    struct Case {
        const char* end;
        bool won;
    };
    for (Case c : {Case{"won", true}, Case{"lost", false}}) {
        SCOPED_TRACE(c.end);
        SupportScene scene(2);
        // On the tower's row: balls reach it all wave long.
        Character* drummer = scene.PlaceHero(kDrummer, {1, 0});
        scene.Step();
        EXPECT_FALSE(scene.Drumming());

        scene.Fight();
        EXPECT_TRUE(scene.Drumming());
        scene.StepSeconds(5);
        EXPECT_EQ(drummer->currentPower, 0);
        scene.ClearWave();
        EXPECT_FALSE(scene.Drumming()) << "between waves";

        scene.Fight();
        EXPECT_TRUE(scene.Drumming());
        if (c.won) {
            scene.ClearWave();
        } else {
            scene.level().TakeDamage(LevelController::kStartHealth);
        }
        EXPECT_EQ(LevelController::levelState(), ELevelState::End);
        EXPECT_FALSE(scene.Drumming());
    }
}
