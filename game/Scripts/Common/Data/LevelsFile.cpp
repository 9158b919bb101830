/*
 * Reads each level of levels.json as a board, with its towers and walls, and a spawn plan made of
 * waves, turns and enemy ids. Bounds flow downwards: the board's size is read first and then
 * limits its tower cells, and the enemy table limits the ids in each turn. Levels keep their order
 * in the file.
 */
#include "Scripts/Common/Data/LevelsFile.h"

#include <unordered_set>

#include "Scripts/Common/Data/DataFields.h"

namespace {
// Formats a cell for error messages, such as "(3, 4)".
std::string CellText(Coordinate c) {
    std::string text = "(";
    text += std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
    return text;
}

TowerPowerInfo ReadTower(const DataReader& entry, int sizeX, int sizeY) {
    TowerPowerInfo tower;
    auto coord = entry.Object("coord");
    // Cells count from 0, so a board with sizeX 5 accepts x from 0 to 4. Both sizes must be at
    // least 1 or the range would be empty, which ReadBoard ensures before it calls this.
    tower.coord = Coordinate(coord.IntInRange("x", 0, sizeX - 1), coord.IntInRange("y", 0, sizeY - 1));
    std::set<int> seen;
    for (const auto& direction : entry.Array("directions")) {
        int value = direction.AsIntInRange(0, 3);
        // A tower keeps one set of lines per direction.
        if (!seen.insert(value).second) direction.Fail("", "direction " + std::to_string(value) + " is listed twice");
        tower.directions.push_back(static_cast<EDirection>(value));
    }
    return tower;
}

LevelInfo ReadBoard(const DataReader& board) {
    LevelInfo info;
    info.sizeX = board.IntAtLeast("sizeX", 1);
    info.sizeY = board.IntAtLeast("sizeY", 1);
    // Hashes by Coordinate, so that type needs a std::hash and an equality that agree on what the
    // same cell is.
    std::unordered_set<Coordinate> towerCells;
    for (const auto& entry : board.Array("centrePowers")) {
        auto tower = ReadTower(entry, info.sizeX, info.sizeY);
        // insert reports false when the cell is already in the set, so the second tower on a cell
        // is the one named in the error.
        if (!towerCells.insert(tower.coord).second)
            entry.Fail("coord", "cell " + CellText(tower.coord) + " already has a tower");
        info.centrePowers.push_back(std::move(tower));
    }
    for (const auto& wall : board.Array("listWall")) info.listWall.emplace_back(wall.Int("x"), wall.Int("y"));
    return info;
}

TurnInfo ReadTurn(const DataReader& entry, const std::map<int, EnemyDefinition>& enemies) {
    TurnInfo turn;
    turn.levelEnemy = entry.Int("levelEnemy");
    turn.timeSpawn = entry.FloatAtLeast("timeSpawn", 0.0f);
    for (const auto& id : entry.Array("idEnemys")) {
        int value = id.AsInt();
        // Checked while reading, so the error points at the exact list element and a turn keeps
        // only ids that have a definition.
        if (enemies.count(value) == 0) id.Fail("", "no enemy with id " + std::to_string(value) + " in enemies.json");
        turn.idEnemys.push_back(value);
    }
    turn.directionType = ReadEnum<DirectionType>(entry, "directionType", 4);
    return turn;
}

SpawnInfo ReadPlan(const DataReader& plan, const std::map<int, EnemyDefinition>& enemies) {
    SpawnInfo info;
    // Spawn points are drawn from ranges built on the axes, which must not be empty.
    info.axisX = plan.IntAtLeast("axisX", 1);
    info.axisY = plan.IntAtLeast("axisY", 1);
    auto waves = plan.Array("waveInfo");
    if (waves.empty()) plan.Fail("waveInfo", "expected at least one wave");
    // Only the list of waves has to be non-empty; a wave with no turns, or a turn with no enemy
    // ids, is accepted.
    for (const auto& entry : waves) {
        WaveInfo wave;
        wave.coinBouns = entry.IntAtLeast("coinBouns", 0);
        for (const auto& turn : entry.Array("turnInfo")) wave.turnInfo.push_back(ReadTurn(turn, enemies));
        info.waveInfo.push_back(std::move(wave));
    }
    return info;
}
}  // namespace

LevelContainerSO ReadLevelsFile(const std::string& folder, const std::map<int, EnemyDefinition>& enemies) {
    auto json = DataReader::ParseFile(folder, "levels.json");
    DataReader root(json, "levels.json", "");
    LevelContainerSO levels;
    auto entries = root.Array("levelInfos");
    if (entries.empty()) root.Fail("levelInfos", "expected at least one level");
    // Braces evaluate from left to right, so a level's board is read, and its faults reported,
    // before its spawn plan.
    for (const auto& entry : entries)
        levels.levelInfos.push_back({ReadBoard(entry.Object("levelInfo")), ReadPlan(entry.Object("spawnInfo"), enemies)});
    return levels;
}
