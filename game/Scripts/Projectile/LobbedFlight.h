#pragma once
// What the lobbed shots (bombs and mini-bombs) share: the body's arc over the ground track, the
// impact sized to the blast, and the enemies a blast reaches.
#include <glm/vec2.hpp>

#include "Scripts/Extensions/GetEnemiesExtension.h"
#include "engine/core/GameObject.h"

namespace lobbed_flight {

// 0 at launch and at landing, 1 half way; progress runs from 0 to 1.
float Arc(float progress);
// Raises the body to arc × height and scales it from endScale (on the ground) to topScale (at the
// top of the arc). The body may be absent.
void PlaceBody(engine::GameObject* body, float arc, float height, float endScale, float topScale);
// The impact is drawn for a blast of radius 1, so its scale is the blast's radius.
void ScaleImpact(engine::GameObject* impact, float radius);
// The live enemies of the spawner's list within radius of a point on the ground, in list order
// (none without a spawner).
void EnemiesAround(glm::vec2 point, float radius, EnemyList& around);

}  // namespace lobbed_flight
