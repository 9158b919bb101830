#pragma once
// Counts the enemies alive in the current wave and the experience gathered toward the next
// level-up within the level. Reset by the spawner at the start of every level, never per wave.
#include "engine/core/StaticEvent.h"
#include "engine/core/Statics.h"

class EnemyTracker {
public:
    EnemyTracker() = delete;

    // Enemies started and not yet dead; Enemy changes it directly.
    inline static int aliveEnemy = 0;
    // Experience since the last level-up.
    inline static int totalExp = 0;
    // Level-ups so far in this level.
    inline static int currentLevel = 0;
    // Raised at each level-up.
    inline static engine::StaticEvent<> UpLevelAction;
    // Raised with the experience bar's fill, which may exceed 1 until the next refresh.
    inline static engine::StaticEvent<float> UpExpBarAction;

    // Ignored once the level has ended. The bar is refreshed first; a full bar then levels up
    // once, dropping the surplus.
    static void AddExp(int exp);
    // Raises UpExpBarAction with the fill for the current experience and level.
    static void UpdateExpFill();

    static void RegisterEnemy() { aliveEnemy += 1; }
    static void UnregisterEnemy() { aliveEnemy -= 1; }
    static int Alive() { return aliveEnemy; }
    static int TotalExp() { return totalExp; }
    static void ResetAliveEnemy() { aliveEnemy = 0; }
    static void ResetTotalExp() { totalExp = currentLevel = 0; }

private:
    inline static const int resetId =
        engine::statics::RegisterReset([] { aliveEnemy = totalExp = currentLevel = 0; });
};
