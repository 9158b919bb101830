#pragma once
// Searches over a list of enemies, in practice the spawner's `enemys`. Every search skips enemies
// in Die and measures in the plane (world x and y), in single precision; a distance equal to the
// radius counts as inside. Results are new lists in the order of the list searched, or fill a
// list the caller hands in (a ScratchEnemyList, for searches made every frame).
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
    static void GetEnemiesInDirect(const EnemyList& enemies, glm::vec2 start, glm::vec2 direct, float width,
                                   EnemyList& taken);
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

// An empty list for one search's result, lent from a few kept for reuse and handed back (emptied)
// when it goes out of scope: the shots search every frame, and a fresh list each time would grow
// its memory anew. Lists lent at once (a search made while another's result is worked through)
// are each their own.
class ScratchEnemyList {
public:
    ScratchEnemyList();
    ~ScratchEnemyList();
    ScratchEnemyList(const ScratchEnemyList&) = delete;
    ScratchEnemyList& operator=(const ScratchEnemyList&) = delete;

    EnemyList& operator*() { return list_; }
    EnemyList* operator->() { return &list_; }

private:
    EnemyList list_;
};
