// The spawner's searches go through a grid of where the enemies stand; each must find exactly what
// a scan of the whole list finds, in the same order, however the enemies and the list change
// between searches within a frame.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Extensions/GetEnemiesExtension.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "support/EnemyField.h"

using testing_support::EnemyField;

namespace {

struct EnemyGridTest : ::testing::Test, EnemyField {
    SpawnEnemy* spawner = t.scene().CreateGameObject("SpawnEnemy")->AddComponent<SpawnEnemy>();
    std::vector<Enemy*> placed;

    void Place(std::vector<glm::vec2> positions) {
        for (glm::vec2 p : positions) {
            Enemy* enemy = Spawn({p, -1});
            spawner->enemys.emplace_back(enemy);
            placed.push_back(enemy);
        }
    }

    static std::vector<Enemy*> Raw(const EnemyList& list) {
        std::vector<Enemy*> raw;
        for (const auto& enemy : list) raw.push_back(enemy.Get());
        return raw;
    }
    // The nearest by a scan of the whole list, as the search is defined.
    Enemy* ScanClosest(glm::vec2 pos, float range) const {
        Enemy* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const auto& enemy : spawner->enemys) {
            if (!GetEnemiesExtension::IsLive(enemy)) continue;
            float distance = glm::distance(GetEnemiesExtension::PlanePosition(*enemy), pos);
            if (distance <= range && distance < bestDistance) {
                best = enemy.Get();
                bestDistance = distance;
            }
        }
        return best;
    }
    Enemy* ScanCollider(const Bounds& bounds) const {
        for (const auto& enemy : spawner->enemys) {
            if (!GetEnemiesExtension::IsLive(enemy)) continue;
            glm::vec2 p = GetEnemiesExtension::PlanePosition(*enemy);
            Bounds cube{glm::vec3(p, 0), glm::vec3(1)};
            if (glm::all(glm::lessThanEqual(cube.min(), bounds.max())) &&
                glm::all(glm::greaterThanEqual(cube.max(), bounds.min())))
                return enemy.Get();
        }
        return nullptr;
    }

    // Every search around every probe, against the scan.
    void ExpectSameAsAScan() {
        struct Probe {
            glm::vec2 at;
            float radius;
        };
        const Probe probes[] = {
            {{0, 0}, 0},           {{0, 0}, 1},          {{1.5f, 1.5f}, 2},  {{-0.5f, -0.5f}, 0.5f},
            {{3.5f, 3.5f}, 1},     {{10, 10}, 3},        {{-40, 2}, 45},     {{2, 2}, 1000},
            {{0.999f, 0}, 0.001f}, {{2, -3}, 1.0001f},   {{1, 1}, -1},
            {{0, 0}, std::numeric_limits<float>::infinity()},
        };
        for (const Probe& probe : probes) {
            SCOPED_TRACE(testing::Message() << probe.at.x << "," << probe.at.y << " r " << probe.radius);
            EXPECT_EQ(Raw(spawner->GetEnemiesInRange(probe.at, probe.radius)),
                      Raw(GetEnemiesExtension::GetEnemiesInRange(spawner->enemys, probe.at, probe.radius)));
            EXPECT_EQ(spawner->GetClosestEnemy(probe.at, probe.radius), ScanClosest(probe.at, probe.radius));
            Bounds box{glm::vec3(probe.at, 0), glm::vec3(std::min(probe.radius, 50.0f))};
            EXPECT_EQ(spawner->GetColliderEnemy(box), ScanCollider(box));
        }
    }
};

// Enemies on the board's edges and corners, on cell edges, far off the board, and two on one spot.
const std::vector<glm::vec2> kCrowd = {
    {-0.5f, -0.5f}, {3.5f, 3.5f}, {-0.5f, 3.5f}, {3.5f, -0.5f}, {0, 0},   {1, 0},      {0.999f, 0},
    {1.5f, 1.5f},   {1.5f, 1.5f}, {2, 2},        {10, 10},      {-40, 2}, {2.1f, -3}, {0, 1},
};

}  // namespace

TEST_F(EnemyGridTest, FindsWhatAScanFindsAcrossTheBoardAndBeyond) {
    Place(kCrowd);
    ExpectSameAsAScan();
}

TEST_F(EnemyGridTest, FollowsEnemiesThatMoveBetweenSearches) {
    Place(kCrowd);
    ExpectSameAsAScan();
    // Into other cells, onto the edges, out of the grid's first reach, and back; no frame passes.
    const glm::vec2 moves[][3] = {
        {{3.5f, 3.5f}, {-0.5f, -0.5f}, {20, -20}},
        {{1.5f, 1.5f}, {1.5f, 1.6f}, {0, 0}},
        {{-100, -100}, {100, 100}, {2, 2}},
    };
    for (const auto& step : moves) {
        for (int i = 0; i < 3; ++i) placed[i * 4]->transform().SetPosition({step[i], -1});
        ExpectSameAsAScan();
    }
}

TEST_F(EnemyGridTest, FollowsEnemiesMovedThroughTheObjectAboveThem) {
    engine::GameObject* group = t.scene().CreateGameObject("group");
    Place(kCrowd);
    for (int i : {1, 5, 9}) placed[i]->transform().SetParent(&group->transform(), true);
    ExpectSameAsAScan();
    group->transform().SetPosition({2.5f, -1, 0});
    ExpectSameAsAScan();
    group->transform().SetLocalScale({-1, 2, 1});
    group->transform().SetPosition({-2.5f, 0.5f, 0});
    ExpectSameAsAScan();
}

TEST_F(EnemyGridTest, FollowsTheListAsEnemiesComeDieAndLeave) {
    Place(kCrowd);
    ExpectSameAsAScan();
    placed[7]->Die();  // still listed, in Die
    ExpectSameAsAScan();
    spawner->enemys.erase(spawner->enemys.begin() + 2);
    ExpectSameAsAScan();
    Place({{1.5f, 1.5f}, {0, 0}});  // ties with earlier enemies: those keep winning
    ExpectSameAsAScan();
    t.scene().Destroy(&placed[0]->gameObject());  // its handle empties, it stays listed
    ExpectSameAsAScan();
    t.Step();  // freed
    ExpectSameAsAScan();
    spawner->enemys.clear();
    ExpectSameAsAScan();
}
