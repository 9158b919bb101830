#pragma once
// Counts the enemies alive in the current wave and the experience gathered toward the next
// level-up within the level. Reset by the spawner at the start of every level.
#include "engine/core/StaticEvent.h"
#include "engine/core/Statics.h"

class EnemyTracker {
public:
    EnemyTracker() = delete;

    inline static int aliveEnemy = 0;
    inline static int totalExp = 0;
    inline static int currentLevel = 0;
    // Raised at each level-up.
    inline static engine::StaticEvent<> UpLevelAction;

private:
    inline static const int resetId =
        engine::statics::RegisterReset([] { aliveEnemy = totalExp = currentLevel = 0; });
};
