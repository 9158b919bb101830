#pragma once
// Searches over a list of enemies, in practice the spawner's `enemys`. Every search skips enemies
// in Die and measures in the plane (world x and y), in single precision; a distance equal to the
// radius counts as inside. Results are new lists in the order of the list searched.
#include <algorithm>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Enemy/Enemy.h"
#include "engine/core/Life.h"

using EnemyList = std::vector<engine::Handle<Enemy>>;

class GetEnemiesExtension {
public:
    GetEnemiesExtension() = delete;

    // The enemies within width / 2 of the line through start along direct, on both sides of
    // start. A direction of (almost) no length takes every live enemy.
    static EnemyList GetEnemiesInDirect(const EnemyList& enemies, glm::vec2 start, glm::vec2 direct, float width);
    static EnemyList GetEnemiesInRange(const EnemyList& enemies, glm::vec2 pos, float radius);
    // The nearest count enemies within radius, nearest first (list order among equals); all of
    // them in list order when count covers them; none for a negative count.
    static EnemyList GetEnemiesBounceCount(const EnemyList& enemies, glm::vec2 pos, int count, float radius);

    // An enemy that can be found: still in its life and not dying.
    static bool IsLive(const engine::Handle<Enemy>& enemy) {
        return enemy && enemy->enemyStatus() != EnemyStatus::Die;
    }
    // Whether the list holds this very enemy (in its current life).
    static bool Contains(const EnemyList& enemies, const Enemy& enemy) {
        return std::any_of(enemies.begin(), enemies.end(),
                           [&](const engine::Handle<Enemy>& listed) { return listed.Get() == &enemy; });
    }
    // Its world position in the plane.
    static glm::vec2 PlanePosition(const Enemy& enemy);
    // Live and within radius of pos (a distance equal to the radius counts).
    static bool InRange(const engine::Handle<Enemy>& enemy, glm::vec2 pos, float radius);
};
