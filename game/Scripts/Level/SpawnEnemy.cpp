#include "Scripts/Level/SpawnEnemy.h"

#include "Scripts/Enemy/EnemyTracker.h"

void SpawnEnemy::Initialize(const SpawnInfo& spawnInfo) {
    currentInfo = spawnInfo;
    waveIndex = 0;
    EnemyTracker::aliveEnemy = 0;
    EnemyTracker::totalExp = 0;
    EnemyTracker::currentLevel = 0;
}

int SpawnEnemy::GoldInWave() const {
    if (waveIndex < 0 || waveIndex >= static_cast<int>(currentInfo.waveInfo.size())) return 0;
    return currentInfo.waveInfo[waveIndex].coinBouns;
}

int SpawnEnemy::MaxEnemyInWave(int index) const {
    if (index < 0 || index >= static_cast<int>(currentInfo.waveInfo.size())) return 0;
    int count = 0;
    for (const TurnInfo& turn : currentInfo.waveInfo[index].turnInfo) count += static_cast<int>(turn.idEnemys.size());
    return count;
}
