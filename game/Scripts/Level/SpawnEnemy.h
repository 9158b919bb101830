#pragma once
// Runs a level's spawn plan one wave at a time. For now it only holds the plan: no enemies come.
#include "Scripts/Level/SpawnInfo.h"
#include "engine/core/Component.h"

class SpawnEnemy : public engine::Component {
public:
    int waveIndex = 0;
    SpawnInfo currentInfo;

    // Stores the plan, goes back to its first wave and resets the experience tracker.
    void Initialize(const SpawnInfo& spawnInfo);
    // The gold paid before the wave the next start runs; 0 past the plan.
    int GoldInWave() const;
    // The enemies of that wave; 0 past the plan.
    int MaxEnemyInWave(int index) const;
    // Stop and release every live enemy.
    void PauseEnemes() {}
    void ResumeEnemies() {}
};
