#pragma once
// Runs a level's spawn plan one wave at a time. For now it holds the plan and the enemies it has
// listed, which it pauses, resumes and searches; no wave runs yet.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Common/Bounds.h"
#include "Scripts/Extensions/GetEnemiesExtension.h"
#include "Scripts/Level/SpawnInfo.h"
#include "engine/core/Component.h"

class SpawnEnemy : public engine::Component {
public:
    int waveIndex = 0;
    SpawnInfo currentInfo;
    // Spawned and not yet dead, in spawn order.
    EnemyList enemys;

    // Stores the plan, goes back to its first wave and resets the experience tracker.
    void Initialize(const SpawnInfo& spawnInfo);
    // The gold paid before the wave the next start runs; 0 past the plan.
    int GoldInWave() const;
    // The enemies of that wave; 0 past the plan.
    int MaxEnemyInWave(int index) const;
    // The game's pause on every live enemy: each keeps its own slow or stop for the resume.
    void PauseEnemes();
    void ResumeEnemies();

    // Searches over enemys; each skips enemies in Die (see GetEnemiesExtension.h).
    // The nearest within range; of equal distances the one spawned first.
    Enemy* GetClosestEnemy(glm::vec2 pos, float range) const;
    // The first whose unit cube at (x, y, 0) overlaps bounds, touching faces included.
    Enemy* GetColliderEnemy(const Bounds& bounds) const;
    // The list itself.
    EnemyList& GetAllEnemies() { return enemys; }
    EnemyList GetEnemiesInRange(glm::vec3 center, int range) const;
};
