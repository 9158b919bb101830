/*
 * Plays whole battles on a real level scene and checks how state, gold, popups and the stored
 * level change as waves are cleared or the base falls. Each test builds a BattleScene from a wave
 * plan, starts the fight by a tap on the button or by StartBattle, then steps frames until the
 * outcome shows. The battle state, the popups and the player data are reached through statics and
 * singletons, so expectations depend on the scene having been built first. A win arrives after a
 * delay and a loss at once, which is why several tests check what happens when one meets the
 * other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Scripts/HealthBar.h"
#include "Scripts/Manager/CameraManager.h"
#include "Scripts/TowerPower.h"
#include "Scripts/UI/Popup/UILosePopup.h"
#include "Scripts/UI/Popup/UIWinPopup.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/ui/RectTransform.h"
#include "support/BattleScene.h"

using testing_support::BattleScene;
using testing_support::kFrame;
using testing_support::Plan;
using testing_support::Turn;

namespace {

// Three waves of one enemy each, paying 10, 20 and 30 gold.
SpawnInfo ThreeWaves() {
    // Gold adds up across waves: the level opens with 10, clearing the first wave gives 10 + 20 =
    // 30, and clearing the second gives 30 + 30 = 60.
    return Plan({WaveInfo(10, {Turn(0, 1)}), WaveInfo(20, {Turn(0, 1)}), WaveInfo(30, {Turn(0, 1)})});
}

UIIngameScreen& Screen(BattleScene& scene) { return *scene.level().ingameScreen; }

bool FightButtonShown(BattleScene& scene) { return Screen(scene).fightButton->gameObject().activeSelf(); }

// Taps the fight button where it is drawn.
void PressFight(BattleScene& scene) {
    // The position is read at the moment of the tap, so the button must already be laid out on
    // screen.
    glm::vec2 centre = Screen(scene).fightButton->gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center();
    auto& input = scene.run.t.runtime.input();
    // Down and up go into two consecutive future frames, and the two steps at the end play exactly
    // those frames. On return the tap is complete.
    int64_t next = scene.run.t.runtime.clock().frameCount + 1;
    input.Schedule(next, {engine::PointerEvent::Type::Down, 0, centre});
    input.Schedule(next + 1, {engine::PointerEvent::Type::Up, 0, centre});
    scene.Step(2);
}

// The running wave's enemies all die, and the spawner sees it.
void ClearWave(BattleScene& scene) {
    // Enemies appear some frames after the fight starts, so this waits for the first one. The cap
    // of 400 frames keeps a spawner that yields nothing from hanging the run. With one enemy per
    // wave, the first to appear is the whole wave.
    for (int frame = 0; frame < 400 && scene.spawner().enemys.empty(); ++frame) scene.Step();
    scene.KillAll();
    scene.Step();
}

// Compares x and y and leaves z out, although the callers pass a z of 0.
void ExpectFraming(const Bounds& b, glm::vec3 centre, glm::vec3 size) {
    EXPECT_FLOAT_EQ(b.center.x, centre.x);
    EXPECT_FLOAT_EQ(b.center.y, centre.y);
    EXPECT_FLOAT_EQ(b.size.x, size.x);
    EXPECT_FLOAT_EQ(b.size.y, size.y);
}

template <class T>
T* ShownPopup() {
    // Gives null both when no popup is open and when the open one is of another type, so a null
    // result for one type does not prove that the screen is free of popups.
    return dynamic_cast<T*>(UIManager::Instance()->CurrentPopup.Get());
}

}  // namespace

TEST(BattleFlow, EachClearedWavePaysTheNextWavesGoldAndGoesBackToPreparation) {
    BattleScene scene(ThreeWaves());
    LevelController& level = scene.level();
    // Held by reference, so the later framing checks read the bounds as they are at that moment.
    const Bounds& framed = CameraManager::Instance()->currentBound;
    EXPECT_EQ(level.gold(), 10);
    EXPECT_EQ(Screen(scene).waveText->text(), "Wave 1/3");
    int deals = level.countShuffleItem;

    PressFight(scene);
    EXPECT_EQ(LevelController::levelState(), ELevelState::Battle);
    EXPECT_FALSE(FightButtonShown(scene));
    EXPECT_TRUE(level.towerPowers[0]->listLine.empty());  // the drawn lines go for the fight
    ExpectFraming(framed, {1.5f, 1.5f, 0}, {6.4f, 6.4f, 0});  // 1.6 times the 4x4 board

    // What must hold after a wave is cleared and the next one is being prepared.
    struct After {
        int gold;
        const char* waveText;
    };
    for (After after : {After{30, "Wave 2/3"}, After{60, "Wave 3/3"}}) {
        ClearWave(scene);
        SCOPED_TRACE(after.waveText);
        EXPECT_EQ(LevelController::levelState(), ELevelState::Prepare);
        EXPECT_EQ(level.gold(), after.gold);
        EXPECT_EQ(Screen(scene).waveText->text(), after.waveText);
        EXPECT_EQ(level.enemyCount, 1);
        EXPECT_TRUE(FightButtonShown(scene));
        // The increment comes before the comparison, so each round must deal exactly once more
        // than the round before.
        EXPECT_EQ(level.countShuffleItem, ++deals);  // the card row was dealt anew
        // The division is cut down to whole frames, and the extra frame covers the part cut off,
        // so the gold counter has reached its final value.
        scene.Step(static_cast<int>(UIIngameScreen::kGoldCountSeconds / kFrame) + 1);
        EXPECT_EQ(Screen(scene).goldText->text(), std::to_string(after.gold));  // counted up
        EXPECT_FALSE(level.towerPowers[0]->listLine.empty());  // traced again
        ExpectFraming(framed, {1.5f, -0.5f, 0}, {5.2f, 5.2f, 0});
        // Starts the next wave, so the loop's second pass clears wave two and leaves wave three
        // running for the final ClearWave.
        PressFight(scene);
        EXPECT_EQ(LevelController::levelState(), ELevelState::Battle);
    }

    ClearWave(scene);
    EXPECT_EQ(LevelController::levelState(), ELevelState::End);
    EXPECT_EQ(level.gold(), 60);  // the last wave pays nothing
    EXPECT_TRUE(Screen(scene).fxWin->isPlaying());
}

TEST(BattleFlow, TheWinComesOneAndAHalfSecondsLaterRaisingTheStoredLevelAndSavingItsRewards) {
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 1)})}));
    // Rewards are listed under the level the win raises the stored level to.
    const auto& items = *DataManager::Instance()->itemObjectContainer;
    const ItemIngameSO* hero = items.GetItemObject<CharacterObjectSO>(4, ItemType::Character);
    ASSERT_NE(hero, nullptr);
    // The stored level is 1 here and the win raises it to 2, hence the key 2.
    RewardWinSO rewards{{{2, {hero}}}};
    DataManager::Instance()->rewardWin = &rewards;
    // Both starting values matter: without them the later level 2 and quantity 1 would not prove
    // that the win made the change.
    ASSERT_EQ(DataManager::Level(), 1);
    ASSERT_EQ(DataManager::Instance()->GetItemData(4, ItemType::Character).quantity, 0);

    scene.level().StartBattle();
    ClearWave(scene);
    EXPECT_EQ(LevelController::levelState(), ELevelState::End);
    // Stops two frames short of the delay to catch the level still unraised and no win popup open.
    // The next two frames carry the clock past it.
    scene.run.t.StepSeconds(LevelController::kWinDelay - 2 * kFrame);
    EXPECT_EQ(DataManager::Level(), 1);
    EXPECT_EQ(ShownPopup<UIWinPopup>(), nullptr);

    scene.Step(2);
    EXPECT_EQ(DataManager::Level(), 2);
    UIWinPopup* popup = ShownPopup<UIWinPopup>();
    ASSERT_NE(popup, nullptr);
    // The popup names the level just beaten, while the stored level has already moved on to 2.
    EXPECT_EQ(popup->levelText->text(), "Level 1");
    EXPECT_TRUE(popup->newItem->activeSelf());
    ASSERT_NE(popup->skeletonGraphic->skeletonData, nullptr);
    EXPECT_EQ(popup->skeletonGraphic->skeletonData->name, "Character4");
    EXPECT_EQ(DataManager::Instance()->GetItemData(4, ItemType::Character).quantity, 1);

    // Saved: a fresh load of the record finds the hero.
    DataManager::Instance()->LoadData();
    EXPECT_EQ(DataManager::Instance()->GetItemData(4, ItemType::Character).quantity, 1);
}

TEST(BattleFlow, AWinWithoutARewardEntrySavesNothingAndNamesNoHero) {
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 1)})}));
    RewardWinSO none;
    DataManager::Instance()->rewardWin = &none;
    // Taken after the scene is built, so writes during set-up do not count. An unchanged time at
    // the end means the win did not write the record.
    auto saved = std::filesystem::last_write_time(scene.run.folder.File("user_data.gz"));

    scene.level().StartBattle();
    ClearWave(scene);
    scene.run.t.StepSeconds(LevelController::kWinDelay);
    ASSERT_NE(ShownPopup<UIWinPopup>(), nullptr);
    EXPECT_FALSE(ShownPopup<UIWinPopup>()->newItem->activeSelf());
    EXPECT_EQ(std::filesystem::last_write_time(scene.run.folder.File("user_data.gz")), saved);
}

TEST(BattleFlow, AHitBeyondTheBasesHealthLosesAtOnceAndShowsNoHealthLeft) {
    BattleScene scene(ThreeWaves());
    scene.level().StartBattle();
    // 50 - 20 leaves 30. The second hit of 60 exceeds that, so health stops at 0 and does not
    // become -30.
    scene.level().TakeDamage(20);
    EXPECT_EQ(scene.level().mainHealth, 30);
    EXPECT_EQ(scene.level().healthBar->healthText->text, "30/50");
    EXPECT_EQ(ShownPopup<UILosePopup>(), nullptr);

    scene.level().TakeDamage(60);
    EXPECT_EQ(scene.level().mainHealth, 0);
    EXPECT_EQ(scene.level().healthBar->healthText->text, "0/50");
    EXPECT_EQ(LevelController::levelState(), ELevelState::End);
    UILosePopup* popup = ShownPopup<UILosePopup>();
    ASSERT_NE(popup, nullptr);

    scene.level().TakeDamage(5);  // keeps 0 and opens nothing more
    EXPECT_EQ(scene.level().mainHealth, 0);
    EXPECT_EQ(ShownPopup<UILosePopup>(), popup);
    EXPECT_EQ(DataManager::Level(), 1);
}

TEST(BattleFlow, ALossWhileTheWinWaitsChangesNothing) {
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 1)})}));
    scene.level().StartBattle();
    ClearWave(scene);
    // Twice the base's full health, but clearing the last wave has already set the state to End,
    // so the hit opens no lose popup and the pending win goes through.
    scene.level().TakeDamage(100);
    EXPECT_EQ(ShownPopup<UILosePopup>(), nullptr);
    scene.run.t.StepSeconds(LevelController::kWinDelay);
    EXPECT_NE(ShownPopup<UIWinPopup>(), nullptr);
    EXPECT_EQ(DataManager::Level(), 2);
}

TEST(BattleFlow, AWinAfterALossChangesNothing) {
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 1)})}));
    scene.level().StartBattle();
    scene.level().TakeDamage(100);
    UILosePopup* lost = ShownPopup<UILosePopup>();
    ASSERT_NE(lost, nullptr);
    // Win is called directly after the loss, and the wait runs a little past the delay so that a
    // late win would have had time to show.
    scene.level().Win();
    scene.run.t.StepSeconds(LevelController::kWinDelay + 0.1f);
    EXPECT_EQ(ShownPopup<UIWinPopup>(), nullptr);
    EXPECT_EQ(DataManager::Level(), 1);
}

TEST(BattleFlow, AnEnemysOwnAttackCanLoseTheLevelAndKillItself) {
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 1)})}));
    scene.level().StartBattle();
    for (int frame = 0; frame < 400 && scene.spawner().enemys.empty(); ++frame) scene.Step();
    // A handle turns false once its object is gone, which lets the last check see the body's
    // removal without touching a dead pointer.
    engine::Handle<Enemy> enemy = scene.spawner().enemys.front();
    // One attack now takes all of the base's starting health, so a single hit must decide the
    // level.
    enemy->runtimeStats.damage = LevelController::kStartHealth;
    // The enemy walks and attacks by itself here. The frame cap ends the wait if it does not reach
    // the base, and the state check below then fails.
    for (int frame = 0; frame < 60 * 64 && LevelController::levelState() != ELevelState::End; ++frame) scene.Step();

    EXPECT_EQ(LevelController::levelState(), ELevelState::End);
    EXPECT_NE(ShownPopup<UILosePopup>(), nullptr);
    // The dead body is still present at this point. It disappears only after kBodyLingers has
    // passed.
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->enemyStatus(), EnemyStatus::Die);
    scene.StepSeconds(Enemy::kBodyLingers + 0.1f);
    EXPECT_FALSE(enemy);
}
