/*
 * Pauses and resumes the listed enemies and answers the spatial searches over them. Each search
 * builds a box, lets ForEachEnemyNear hand it candidates in list order, and applies its own exact
 * test to each. The box may let in too many enemies but must never leave out one that the test
 * would accept.
 */
#include <limits>

#include <glm/geometric.hpp>

#include "Scripts/Level/SpawnEnemy.h"

using Queries = GetEnemiesExtension;

void SpawnEnemy::PauseEnemes() {
    for (const auto& enemy : enemys)
        if (Queries::IsLive(enemy)) enemy->SetPaused(true);
}

void SpawnEnemy::ResumeEnemies() {
    for (const auto& enemy : enemys)
        if (Queries::IsLive(enemy)) enemy->SetPaused(false);
    for (const auto& body : bodiesDiedInPause_)
        if (body && body->enemyStatus() == EnemyStatus::Die) body->SetPaused(false);
    bodiesDiedInPause_.clear();
}

void SpawnEnemy::AroundCircle(glm::vec2 center, float radius, glm::vec2& low, glm::vec2& high) {
    // A radius of 5 gives a reach of 5.006; the constant part keeps a margin even at radius 0.
    float reach = radius * 1.001f + 0.001f;
    low = center - reach;
    high = center + reach;
}

Enemy* SpawnEnemy::GetClosestEnemy(glm::vec2 pos, float range) const {
    Enemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    glm::vec2 low, high;
    AroundCircle(pos, range, low, high);
    ForEachEnemyNear(low, high, [&](const engine::Handle<Enemy>& enemy) {
        if (!Queries::IsLive(enemy)) return true;
        float distance = glm::distance(Queries::PlanePosition(*enemy), pos);
        // The strict comparison keeps the earlier enemy when two are equally near, which relies on
        // list order.
        if (distance <= range && distance < bestDistance) {
            best = enemy.Get();
            bestDistance = distance;
        }
        return true;
    });
    return best;
}

Enemy* SpawnEnemy::GetColliderEnemy(const Bounds& bounds) const {
    // An enemy's unit cube reaches half a unit from where it stands.
    constexpr float kReach = 0.5f * 1.001f + 0.001f;
    Enemy* found = nullptr;
    ForEachEnemyNear(glm::vec2(bounds.min()) - kReach, glm::vec2(bounds.max()) + kReach,
                     [&](const engine::Handle<Enemy>& enemy) {
                         if (!Queries::IsLive(enemy)) return true;
                         Bounds cube{glm::vec3(Queries::PlanePosition(*enemy), 0), glm::vec3(1)};
                         glm::vec3 low = cube.min(), high = cube.max();
                         if (glm::all(glm::lessThanEqual(low, bounds.max())) &&
                             glm::all(glm::greaterThanEqual(high, bounds.min())))
                             found = enemy.Get();
                         // Returning false ends the search at the first overlap.
                         return !found;
                     });
    return found;
}

EnemyList SpawnEnemy::GetEnemiesInRange(glm::vec3 center, int range) const {
    return GetEnemiesInRange(glm::vec2(center), static_cast<float>(range));
}

EnemyList SpawnEnemy::GetEnemiesInRange(glm::vec2 pos, float radius) const {
    EnemyList inside;
    GetEnemiesInRange(pos, radius, inside);
    return inside;
}

void SpawnEnemy::GetEnemiesInRange(glm::vec2 pos, float radius, EnemyList& inside) const {
    // Emptied first, so a caller can pass the same list again and again.
    inside.clear();
    glm::vec2 low, high;
    AroundCircle(pos, radius, low, high);
    ForEachEnemyNear(low, high, [&](const engine::Handle<Enemy>& enemy) {
        if (Queries::InRange(enemy, pos, radius)) inside.push_back(enemy);
        return true;
    });
}
