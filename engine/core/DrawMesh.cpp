/*
 * Appends runs to a mesh, turning each run's own point numbers into numbers over the whole mesh
 * and keeping the bone and colour counts one above the highest number used.
 */
#include "engine/core/DrawMesh.h"

#include <algorithm>
#include <cassert>

namespace engine {

void DrawMesh::AddRun(std::span<const glm::vec2> points, std::span<const int> triangles, uint32_t bone,
                      uint32_t color) {
    auto first = static_cast<uint32_t>(points_.size());
    assert(std::all_of(triangles.begin(), triangles.end(), [&](int i) { return i >= 0 && size_t(i) < points.size(); }));
    points_.insert(points_.end(), points.begin(), points.end());
    // After a run of 4 points, the next run's index 0 becomes 4.
    for (int index : triangles) indices_.push_back(static_cast<int>(first) + index);
    runs_.push_back({first, static_cast<uint32_t>(points.size()), bone, color});
    boneCount_ = std::max(boneCount_, bone + 1);
    colorCount_ = std::max(colorCount_, color + 1);
}

}  // namespace engine
