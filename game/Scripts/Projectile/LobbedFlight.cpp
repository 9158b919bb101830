/*
 * Stateless helpers that turn a shot's progress into the height and scale of its body, and a
 * landing point into the list of enemies reached.
 */
#include "Scripts/Projectile/LobbedFlight.h"

#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/LevelController.h"

namespace lobbed_flight {

// A parabola: progress 0.25 gives 4 * 0.25 * 0.75 = 0.75. Past 1 it turns negative.
float Arc(float progress) { return 4 * progress * (1 - progress); }

void PlaceBody(engine::GameObject* body, float arc, float height, float endScale, float topScale) {
    if (!body) return;
    body->transform().SetLocalPosition({0, arc * height, 0});
    body->transform().SetLocalScale(glm::vec3(endScale + arc * (topScale - endScale)));
}

void ScaleImpact(engine::GameObject* impact, float radius) {
    if (impact) impact->transform().SetLocalScale(glm::vec3(radius));
}

void EnemiesAround(glm::vec2 point, float radius, EnemyList& around) {
    // Cleared first, so that without a spawner the caller gets an empty list, not its old
    // contents.
    around.clear();
    LevelController* level = LevelController::Instance();
    SpawnEnemy* spawner = level ? level->spawnEnemy.Get() : nullptr;
    if (spawner) spawner->GetEnemiesInRange(point, radius, around);
}

}  // namespace lobbed_flight
