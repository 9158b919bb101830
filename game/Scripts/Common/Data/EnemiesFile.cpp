/*
 * Builds the enemy table from enemies.json, keyed by id, and rejects stats that would break a
 * fight. ReadEnemy fills one definition and then checks its stats through the same reader, so that
 * a failure names the field in the file.
 */
#include "Scripts/Common/Data/EnemiesFile.h"

#include "Scripts/Common/Data/DataFields.h"

namespace {
EnemyDefinition ReadEnemy(const DataReader& entry) {
    EnemyDefinition enemy;
    enemy.id = entry.Int("id");
    auto stats = entry.Object("originalStats");
    enemy.originalStats = ReadCharacterStats(stats);
    if (enemy.originalStats.id != enemy.id)
        stats.Fail("id", "expected the enemy's id " + std::to_string(enemy.id) + ", got " +
                             std::to_string(enemy.originalStats.id));
    // An enemy that cannot die, walk or pause between attacks would stall or flood a wave.
    stats.IntAtLeast("health", 1);
    stats.FloatAbove("speed", 0.0f);
    stats.FloatAbove("atkSpeed", 0.0f);
    stats.FloatAbove("range", 0.0f);
    // Hits are scaled by 100 / (armor + 100): a negative armour would multiply them, -100 divide by 0.
    stats.IntAtLeast("armor", 0);
    // These must not be empty because CheckSkeletonsAndClips later looks up each of the four in
    // the skeleton "Enemy_{id}".
    enemy.animNameIdle = entry.NonEmptyString("animNameIdle");
    enemy.animNameMove = entry.NonEmptyString("animNameMove");
    enemy.animNameAttack = entry.NonEmptyString("animNameAttack");
    enemy.animNameDie = entry.NonEmptyString("animNameDie");
    enemy.eventAttack = entry.NonEmptyString("eventAttack");
    return enemy;
}
}  // namespace

std::map<int, EnemyDefinition> ReadEnemiesFile(const std::string& folder) {
    auto json = DataReader::ParseFile(folder, "enemies.json");
    DataReader root(json, "enemies.json", "");
    std::map<int, EnemyDefinition> enemies;
    for (const auto& entry : root.Array("enemies")) {
        auto enemy = ReadEnemy(entry);
        // Must come before the emplace, which would silently keep the earlier enemy and drop this
        // one.
        if (enemies.count(enemy.id) != 0)
            entry.Fail("id", "id " + std::to_string(enemy.id) + " is already used by an earlier enemy");
        enemies.emplace(enemy.id, std::move(enemy));
    }
    return enemies;
}
