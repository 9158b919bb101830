/*
 * Filters enemy lists by their distance in the plane from a point or a line. GetEnemiesBounceCount
 * narrows the result of GetEnemiesInRange, which tests each enemy with InRange, while
 * ScratchEnemyList borrows its storage from one shared stack.
 */
#include "Scripts/Extensions/GetEnemiesExtension.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace {
float DistanceTo(const Enemy& enemy, glm::vec2 pos) { return glm::distance(GetEnemiesExtension::PlanePosition(enemy), pos); }

// The lists handed back, their memory kept.
std::vector<EnemyList>& SpareLists() {
    // A borrowed list is taken off this stack until it is returned, so the stack grows only to the
    // largest number in use at once.
    static std::vector<EnemyList> spare;
    return spare;
}
}  // namespace

ScratchEnemyList::ScratchEnemyList() {
    auto& spare = SpareLists();
    if (spare.empty()) return;
    list_ = std::move(spare.back());
    spare.pop_back();
}

ScratchEnemyList::~ScratchEnemyList() {
    list_.clear();  // no handle outlives the search
    SpareLists().push_back(std::move(list_));
}

glm::vec2 GetEnemiesExtension::PlanePosition(const Enemy& enemy) { return glm::vec2(enemy.transform().position()); }

EnemyList GetEnemiesExtension::GetEnemiesInDirect(const EnemyList& enemies, glm::vec2 start, glm::vec2 direct,
                                                  float width) {
    EnemyList taken;
    GetEnemiesInDirect(enemies, start, direct, width, taken);
    return taken;
}

void GetEnemiesExtension::GetEnemiesInDirect(const EnemyList& enemies, glm::vec2 start, glm::vec2 direct, float width,
                                             EnemyList& taken) {
    float length = glm::length(direct);
    // The length test avoids dividing by zero; a zero u makes every offset below 0.
    glm::vec2 u = length > 0.00001f ? direct / length : glm::vec2(0);
    taken.clear();
    for (const auto& enemy : enemies) {
        if (!IsLive(enemy)) continue;
        glm::vec2 p = PlanePosition(*enemy);
        // With u of unit length this cross product is the perpendicular distance: u (1, 0), start
        // (0, 0) and p (3, 2) give 2, which a width of 4 just includes.
        float offset = std::abs(u.x * (p.y - start.y) - u.y * (p.x - start.x));
        if (offset <= width * 0.5f) taken.push_back(enemy);
    }
}

bool GetEnemiesExtension::InRange(const engine::Handle<Enemy>& enemy, glm::vec2 pos, float radius) {
    return IsLive(enemy) && DistanceTo(*enemy, pos) <= radius;
}

EnemyList GetEnemiesExtension::GetEnemiesInRange(const EnemyList& enemies, glm::vec2 pos, float radius) {
    EnemyList inside;
    for (const auto& enemy : enemies)
        if (InRange(enemy, pos, radius)) inside.push_back(enemy);
    return inside;
}

EnemyList GetEnemiesExtension::GetEnemiesBounceCount(const EnemyList& enemies, glm::vec2 pos, int count, float radius) {
    EnemyList candidates = GetEnemiesInRange(enemies, pos, radius);
    // The cast keeps the comparison signed; against an unsigned size, a count of -1 would turn
    // huge and return every candidate.
    if (count >= static_cast<int>(candidates.size())) return candidates;
    if (count < 0) return {};
    std::stable_sort(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
        return DistanceTo(*a, pos) < DistanceTo(*b, pos);
    });
    candidates.resize(count);
    return candidates;
}
