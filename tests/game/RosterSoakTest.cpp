// Every hero kind on one board through twenty waves. Whatever each kind fires, the game must not
// fault (the sanitizers watch), every attacking kind must fire, everything a wave used must be
// back in its pool or gone a few seconds after the wave, and the pools must stop growing.
#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Character/Character.h"
#include "Scripts/Common/FloatingDamageNumbers.h"
#include "Scripts/Enemy/Enemy.h"
#include "Scripts/Projectile/Projectile.h"
#include "Scripts/StatusEffect/StatusEffect.h"
#include "engine/render/FloatingText.h"
#include "engine/render/TextRenderer.h"
#include "support/BattleScene.h"
#include "support/PowerCardChoice.h"

using testing_support::BattleScene;
using testing_support::ChooseCard;
using testing_support::Plan;
using testing_support::ShownPowerCardPopup;

namespace {

constexpr int kWaves = 20;
constexpr int kHeroKinds = 10;
constexpr int kSupportKind = 10;  // strengthens its neighbours and fires nothing
// The wave whose pool sizes the later ones are held to: the pools have met full waves by then.
constexpr int kSettledWave = 3;
// Drawn often enough for every kind's look to be drawn many times, seldom enough to keep the run short.
constexpr int kDrawInterval = 32;
// Frames of 1/32 s: the game's clock at twice the usual step, for a run of seconds rather than minutes.
constexpr float kSoakFrame = 1.0f / 32.0f;
// Into the preparation: longer than a damage number's rise after the last hits. Shots still in
// flight when the wave clears land on the bodies for up to two seconds, and a hit on a dead enemy
// shows its number too. A shot's work may go on longer (a log drops thorns that wait, then show
// their impact), so what is still in use then is only held to be gone by the end of the next wave.
constexpr float kPreparationSeconds = 3;
// After the last wave, a wait in place of the next wave: longer than any shot's work.
constexpr float kLongestShotSeconds = 10;
// A wave that has not ended after this long has hung.
constexpr float kLongestWaveSeconds = 120;

// A 7 x 7 board with a tower in the middle, its four lines reaching to the edges: twelve tiles,
// every one charged by every volley, ten of them for the ten hero kinds.
LevelInfo CrossBoard() {
    LevelInfo board;
    board.sizeX = 7;
    board.sizeY = 7;
    board.centrePowers = {
        {Coordinate(3, 3), {EDirection::UP, EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT}}};
    return board;
}

// Short reaches at the tips of the cross, longer ones further in: every kind meets enemies in its
// range, and an enemy at any corner of the board is in some hero's range, so every wave clears.
Coordinate CellOfKind(int kind) {
    switch (kind) {
        case 3: return {3, 6};
        case 1: return {6, 3};
        case 4: return {0, 3};
        case 7: return {3, 0};
        case 9: return {3, 5};
        case 5: return {5, 3};
        case 8: return {1, 3};
        case 2: return {3, 1};
        case 6: return {3, 4};
        default: return {2, 3};
    }
}

// A few enemies of the lighter kinds per wave, from two edges that change from wave to wave.
SpawnInfo SoakPlan() {
    const int kinds[] = {1, 2, 3, 6};
    const DirectionType edges[] = {DirectionType::Top, DirectionType::Right, DirectionType::Bottom,
                                   DirectionType::Left};
    std::vector<WaveInfo> waves;
    for (int wave = 0; wave < kWaves; ++wave) {
        int kind = kinds[wave % 4];
        waves.emplace_back(10, std::vector<TurnInfo>{
                                   TurnInfo(1, 0, {kind, 1, kind}, edges[wave % 4]),
                                   TurnInfo(1, 3, {1, kind}, edges[(wave + 1) % 4]),
                               });
    }
    return Plan(std::move(waves), 3, 3);  // edges three tiles or more off the board
}

// Every instance there is, in use or waiting in its pool. The floating damage numbers are the
// world's texts that come and go.
constexpr const char* kCounted[] = {"projectiles", "enemies", "damage numbers", "scene objects", "components"};
using Census = std::array<size_t, std::size(kCounted)>;

Census CensusOf(engine::Scene& scene) {
    return {scene.FindAll<Projectile>(true).size(), scene.FindAll<Enemy>(true).size(),
            scene.FindAll<engine::TextRenderer>(true).size(), scene.ObjectCount(), scene.ComponentCount()};
}

struct Soak {
    BattleScene scene{SoakPlan(), CrossBoard()};
    std::set<int> kindsFired;

    engine::Scene& world() { return scene.run.t.scene(); }
    // The kinds of the heroes behind every projectile in the scene, pooled ones included: an owner
    // stays on a projectile until its next launch.
    void NoteShooters() {
        for (Projectile* shot : world().FindAll<Projectile>(true))
            if (Character* hero = shot->owner.Get()) kindsFired.insert(hero->characterID);
    }
    // Steps one frame, or answers the power-card choice that has paused the game.
    void Advance() {
        if (UIPowerCardPopup* choice = ShownPowerCardPopup(); choice && !choice->IsClick)
            ChooseCard(scene.run.t);
        else
            scene.run.t.Step(1, kSoakFrame);
    }
    void AdvanceSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kSoakFrame); ++frame) Advance();
    }
    // Whether the wave ended in time.
    bool FightWave() {
        scene.level().StartBattle();
        for (int frame = 0; frame < static_cast<int>(kLongestWaveSeconds / kSoakFrame); ++frame) {
            if (LevelController::levelState() != ELevelState::Battle) return true;
            Advance();
        }
        return false;
    }
    void PlaceHero(int kind) { ASSERT_NE(scene.PlaceHero(kind, CellOfKind(kind), Character::kMaxLevel), nullptr) << kind; }
    // A hero sold, as the trash can sells it, and a new one of its kind put in its place.
    void ReplaceHero(int kind) {
        TileObject* tile = scene.level().GetTileObject(CellOfKind(kind));
        ASSERT_NE(tile, nullptr);
        if (auto* sold = dynamic_cast<Character*>(tile->GetSelectable())) {
            tile->SetObject(nullptr);
            engine::Destroy(&sold->gameObject());
        }
        PlaceHero(kind);
    }
    // Whatever is in use now: shots out of their pool, enemies out of theirs, effects.
    std::vector<engine::Handle<engine::Component>> InUse() {
        std::vector<engine::Handle<engine::Component>> found;
        for (Projectile* shot : world().FindAll<Projectile>()) found.emplace_back(shot);
        for (Enemy* enemy : world().FindAll<Enemy>()) found.emplace_back(enemy);
        for (Moorland::StatusEffect* effect : world().FindAll<Moorland::StatusEffect>(true)) found.emplace_back(effect);
        return found;
    }
    // Nothing may stay in use through a whole wave: what was in use a wave ago and still is, in
    // the same life, was left in the scene instead of going back to its pool or ending.
    void ExpectNothingLeftOver(const std::string& when) {
        SCOPED_TRACE(when);
        for (const auto& component : inUseAWaveAgo)
            if (component && component->gameObject().activeInHierarchy())
                ADD_FAILURE() << component->gameObject().name() << " has stayed in use for a whole wave";
        inUseAWaveAgo = InUse();
        EXPECT_EQ(FloatingDamageNumbers::Instance()->spawner->ShownCount(), 0);
    }

    std::vector<engine::Handle<engine::Component>> inUseAWaveAgo;
};

}  // namespace

TEST(RosterSoak, EveryHeroKindFightsTwentyWavesAndEveryPoolLevelsOff) {
    Soak soak;
    soak.scene.run.t.runtime.SetDrawInterval(kDrawInterval);
    // The base holds out whatever gets through, so all twenty waves are fought.
    soak.scene.level().mainHealth = 1'000'000;
    for (int kind = 1; kind <= kHeroKinds; ++kind) soak.PlaceHero(kind);

    Census settled{}, later{};
    for (int wave = 1; wave <= kWaves; ++wave) {
        ASSERT_TRUE(soak.FightWave()) << "wave " << wave << " did not end";
        soak.NoteShooters();  // before a sale drops its hero from the shots
        // Sold the moment the wave is clean, while its last shots may still be at work.
        soak.ReplaceHero(1 + wave % kSupportKind);
        if (wave < kWaves) {
            ASSERT_EQ(LevelController::levelState(), ELevelState::Prepare) << "wave " << wave;
        }
        soak.AdvanceSeconds(kPreparationSeconds);
        soak.ExpectNothingLeftOver("after wave " + std::to_string(wave));
        Census now = CensusOf(soak.world());
        if (wave == kSettledWave) settled = now;
        if (wave > kSettledWave)
            for (size_t i = 0; i < now.size(); ++i) later[i] = std::max(later[i], now[i]);
    }

    for (int kind = 1; kind <= kHeroKinds; ++kind) {
        if (kind == kSupportKind) continue;
        EXPECT_TRUE(soak.kindsFired.contains(kind)) << "hero " << kind << " never fired";
    }
    // A pool grows to the most a wave needs at once; later waves, with more power cards taken, may
    // need some more at once, but not a little more every wave.
    for (size_t i = 0; i < settled.size(); ++i) {
        EXPECT_LE(later[i], settled[i] + settled[i] / 2 + 10)
            << kCounted[i] << ": " << settled[i] << " after wave " << kSettledWave << ", up to " << later[i] << " later";
    }

    soak.AdvanceSeconds(kLongestShotSeconds);
    soak.ExpectNothingLeftOver("after the level");
    // The last wave has won the level, and the game has gone on to its popup.
    EXPECT_EQ(soak.scene.Count("=== ALL WAVES COMPLETE ==="), 1);
    EXPECT_EQ(LevelController::levelState(), ELevelState::End);
}
