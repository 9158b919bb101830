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

Enemy* SpawnEnemy::GetClosestEnemy(glm::vec2 pos, float range) const {
    Enemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& enemy : enemys) {
        if (!Queries::IsLive(enemy)) continue;
        float distance = glm::distance(Queries::PlanePosition(*enemy), pos);
        if (distance <= range && distance < bestDistance) {
            best = enemy.Get();
            bestDistance = distance;
        }
    }
    return best;
}

Enemy* SpawnEnemy::GetColliderEnemy(const Bounds& bounds) const {
    for (const auto& enemy : enemys) {
        if (!Queries::IsLive(enemy)) continue;
        Bounds cube{glm::vec3(Queries::PlanePosition(*enemy), 0), glm::vec3(1)};
        glm::vec3 low = cube.min(), high = cube.max();
        if (glm::all(glm::lessThanEqual(low, bounds.max())) && glm::all(glm::greaterThanEqual(high, bounds.min())))
            return enemy.Get();
    }
    return nullptr;
}

EnemyList SpawnEnemy::GetEnemiesInRange(glm::vec3 center, int range) const {
    return Queries::GetEnemiesInRange(enemys, glm::vec2(center), static_cast<float>(range));
}
