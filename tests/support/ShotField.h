#pragma once
// A battlefield for shots: the enemy field (managers, the enemy pool, a 4 × 4 board), a spawner
// that lists the enemies the test places, and the pool "Projectile" with the game's projectile
// templates. Enemies are placed right of the board, out of reach of it, so they never attack;
// each has 100 health and no armour, so the health it lost is the damage it took.
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "Scene/ProjectileTemplates.h"
#include "Scripts/Common/FactoryObject.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Projectile/Projectile.h"
#include "support/EnemyField.h"

namespace testing_support {

struct ShotField {
    static constexpr int kHealth = 100;

    EnemyField field;
    SpawnEnemy* spawner = nullptr;
    engine::Pool* pool = nullptr;

    ShotField() {
        spawner = field.t.scene().CreateGameObject("SpawnEnemy")->AddComponent<SpawnEnemy>();
        field.level->spawnEnemy = spawner;
        RegisterProjectileTemplates(field.t.runtime.resources(), field.data);
        pool = &CreateProjectilePool(field.t.runtime.pools(), field.t.runtime.resources());
    }

    TestRuntime& t() { return field.t; }
    void Step(int frames = 1) { field.t.Step(frames); }
    void StepSeconds(float seconds) { field.t.StepSeconds(seconds); }

    // An enemy at (x, y), listed by the spawner; it stands still unless it walks (1 unit a second
    // toward the board).
    EnemyController* Place(glm::vec2 at, bool walks = false) {
        EnemyController* enemy = field.Spawn(AtDepth(at));
        if (!walks) {
            enemy->originalStats.speed = 0;
            enemy->SetUp(enemy->originalStats);
        }
        spawner->enemys.push_back(enemy);
        return enemy;
    }
    static int DamageTaken(const Enemy& enemy) { return kHealth - enemy.runtimeStats.health; }
    static void Kill(Enemy& enemy) {
        DamageInfo lethal;
        lethal.damage = 1000;
        enemy.TakeDamage(lethal);
    }
    int Hits() { return field.SoundsPlayed("Impact_1"); }

    const engine::Template& Template(std::string_view path) {
        return *field.t.runtime.resources().Load(path);
    }
    // The depth at which enemies walk on row y: a shot launched there flies level with them.
    static glm::vec3 AtDepth(glm::vec2 at) { return {at, 0.01f * at.y - 1}; }
    // Launched as a hero launches: taken from the pool at a point, then started.
    template <class T>
    T* Launch(std::string_view path, glm::vec2 at, Enemy* target, int damage = 7) {
        T* shot =
            FactoryObject::Spawn<T>(FactoryObject::Projectile, Template(path), AtDepth(at), glm::quat(1, 0, 0, 0));
        DamageInfo record;
        record.damage = damage;
        shot->Initialize(record, target, nullptr);
        return shot;
    }
    // Back in the pool: inactive, under the pool's own object.
    bool InPool(const Projectile& shot) const {
        const engine::GameObject& object = shot.gameObject();
        return !object.activeSelf() && object.transform().parent() == &pool->gameObject()->transform();
    }
    void Pause() { field.game->SwitchGameState(GameState::Pause); }
    void Resume() { field.game->SwitchGameState(GameState::Playing); }
};

}  // namespace testing_support
