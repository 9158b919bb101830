#pragma once
// The enemy plan of a level: waves of turns, each turn a list of enemy ids that appear on one
// edge of the spawn rectangle (x from -axisX to 3 axisX, y from -2 axisY to 4 axisY).
#include <utility>
#include <vector>

#include "Scripts/Level/DirectionType.h"

struct TurnInfo {
    int levelEnemy = 0;      // carried, not read
    float timeSpawn = 0.0f;  // seconds from the start of the wave
    std::vector<int> idEnemys;  // one enemy per id, in spawn order
    DirectionType directionType = DirectionType::Left;

    TurnInfo() = default;
    TurnInfo(int levelEnemy, float timeSpawn, std::vector<int> idEnemys, DirectionType directionType)
        : levelEnemy(levelEnemy), timeSpawn(timeSpawn), idEnemys(std::move(idEnemys)), directionType(directionType) {}
};

struct WaveInfo {
    int coinBouns = 0;  // the gold paid before this wave
    std::vector<TurnInfo> turnInfo;

    WaveInfo() = default;
    WaveInfo(int coinBouns, std::vector<TurnInfo> turnInfo) : coinBouns(coinBouns), turnInfo(std::move(turnInfo)) {}
};

struct SpawnInfo {
    int axisX = 0;
    int axisY = 0;
    std::vector<WaveInfo> waveInfo;  // wave 1 is entry 0
};
