#pragma once
// A small battlefield for enemy tests: a board of 4 × 4 tiles (rectangle x and y in [-0.5, 3.5]),
// the managers an enemy talks to (with a spawner and an interface manager for the loss a hit on
// the base can bring), the pool "PoopManager" with one test enemy "Enemy_1" and the
// hit effect, and enemies spawned the way the spawner spawns them.
//
// The test enemy's numbers are exact in binary: a look of size 1 (a reach box of 1.5 × 1.5 at
// range 1), speed 1, an attack of 0.5 s whose event "hit" comes at 0.25 s, atkSpeed 2.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scene/DamageNumbersSetup.h"
#include "Scene/EnemyTemplates.h"
#include "Scene/HealthBarTemplate.h"
#include "Scripts/Common/AudioManager.h"
#include "Scripts/Common/Data/GameData.h"
#include "Scripts/Common/FactoryObject.h"
#include "Scripts/Enemy/EnemyController.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/UI/Base/UIManager.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/pool/PoolDirectory.h"
#include "support/BareGameManager.h"
#include "support/FakeSkeleton.h"
#include "support/TestClips.h"
#include "support/TestRuntime.h"

namespace testing_support {

inline engine::SkeletonDataPtr EnemySkeleton() {
    using engine::Motion;
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "Enemy_1";
    data->animations = {
        {"idle", 1.0f, {}, Motion::Sway},
        {"move", 0.5f, {}, Motion::Bob},
        {"attack", 0.5f, {{0.25f, "hit"}, {0.375f, "swish"}}, Motion::Lunge},
        {"die", 0.75f, {}, Motion::Fade},
    };
    data->look = SquaresLook(engine::Color::Rgb(0x8E2C2C), engine::Color::Rgb(0xF2C14E));
    return data;
}

inline EnemyDefinition TestEnemy() {
    EnemyDefinition enemy;
    enemy.id = 1;
    enemy.originalStats.id = 1;
    enemy.originalStats.level = 1;
    enemy.originalStats.exp = 10;
    enemy.originalStats.health = 100;
    enemy.originalStats.damage = 3;
    enemy.originalStats.atkSpeed = 2;
    enemy.originalStats.range = 1;
    enemy.originalStats.speed = 1;
    enemy.animNameIdle = "idle";
    enemy.animNameMove = "move";
    enemy.animNameAttack = "attack";
    enemy.animNameDie = "die";
    enemy.eventAttack = "hit";
    return enemy;
}

struct EnemyField {
    static constexpr int kSize = 4;

    TestRuntime t;
    GameData data;
    AudioContainerSO sounds{{SilentClip("Impact_1", 0.2)}};
    GameManager* game = nullptr;
    LevelController* level = nullptr;
    HealthBar* healthBar = nullptr;
    FloatingDamageNumbers* numbers = nullptr;
    engine::Pool* pool = nullptr;

    explicit EnemyField(EnemyDefinition enemy = TestEnemy()) {
        data.enemies[enemy.id] = enemy;
        data.skeletons.skeletons["Enemy_" + std::to_string(enemy.id)] = EnemySkeleton();
        for (int type = 0; type <= static_cast<int>(PowerCardType::RandomUpgradeGun); ++type)
            data.powerCardSO.powerCardInfos.push_back({.powerCardType = static_cast<PowerCardType>(type)});

        t.Step();  // calls below are made between frames, as game code makes them
        engine::Scene& scene = t.scene();
        game = AddBareGameManager(scene);
        game->powerCardSO = &data.powerCardSO;
        game->SwitchGameState(GameState::Playing);
        healthBar = BuildHealthBar(*scene.CreateGameObject("HealthBar"));
        auto* levelSpawner = scene.CreateGameObject("LevelSpawner")->AddComponent<SpawnEnemy>();
        scene.CreateGameObject("UIManager")->AddComponent<UIManager>();
        level = scene.CreateGameObject("LevelController")->AddComponentWith<LevelController>([&](LevelController& c) {
            c.sizeX = kSize;
            c.sizeY = kSize;
            c.mainHealth = LevelController::kStartHealth;
            c.healthBar = healthBar;
            c.spawnEnemy = levelSpawner;
        });
        LevelController::SetLevelState(ELevelState::Battle);
        scene.CreateGameObject("AudioManager")->AddComponentWith<AudioManager>([&](AudioManager& m) {
            m.commonSound = &sounds;
        });
        numbers = CreateDamageNumbers(scene);
        RegisterEnemyTemplates(t.runtime.resources(), data);
        pool = &CreateEnemyPool(t.runtime.pools(), t.runtime.resources(), data);
    }

    // Takes "Enemy_{id}" from the pool and starts it at position, as the spawner does.
    EnemyController* Spawn(glm::vec3 position, int id = 1) {
        auto* enemy = FactoryObject::Spawn<EnemyController>(Enemy::kPoolName, "Enemy_" + std::to_string(id), nullptr);
        CharacterStats stats = enemy->originalStats;
        enemy->transform().SetPosition(position);
        enemy->Initialize();
        enemy->SetUp(stats);
        return enemy;
    }
    // On the row y = 2, left of the board, already at the depth it walks at.
    EnemyController* SpawnLeft(float x) { return Spawn({x, 2, 0.01f * 2 - 1}); }

    // Sets a power card's value and takes it once.
    void SetCard(PowerCardType type, int value) {
        data.powerCardSO.powerCardInfos[static_cast<int>(type)].powerCardValues = {value};
        PowerCardData& cards = game->powerCardData;
        switch (type) {
            case PowerCardType::IncreaseCritRate: cards.increaseCritRate = 1; break;
            case PowerCardType::IncreaseCritDamage: cards.increaseCritDamage = 1; break;
            case PowerCardType::IncreaseDamage: cards.increaseDamage = 1; break;
            case PowerCardType::IncreaseMiss: cards.increaseMiss = 1; break;
            case PowerCardType::RecyclingBin: cards.recyclingBin = 1; break;
            default: ADD_FAILURE() << "no card counter for this type"; break;
        }
    }
    // The damage numbers on screen, oldest first.
    std::vector<engine::TextRenderer*> Numbers() {
        std::vector<engine::TextRenderer*> shown;
        for (engine::Transform* child : numbers->transform().children())
            if (child->gameObject().activeSelf())
                shown.push_back(child->gameObject().GetComponent<engine::TextRenderer>());
        return shown;
    }
    std::vector<engine::ParticleEffect*> HitEffectsOn(Enemy& enemy) {
        std::vector<engine::ParticleEffect*> found;
        for (engine::Transform* child : enemy.transform().children())
            if (auto* fx = child->gameObject().GetComponent<engine::ParticleEffect>()) found.push_back(fx);
        return found;
    }
    int SoundsPlayed(const std::string& clip) {
        int count = 0;
        for (const auto& start : static_cast<engine::RecordingAudioOutput&>(t.runtime.audio()).Starts())
            if (start.clip == clip) ++count;
        return count;
    }
    // The pool's own object, under which returned instances wait.
    engine::GameObject* PoolObject() { return pool->gameObject(); }
};

}  // namespace testing_support
