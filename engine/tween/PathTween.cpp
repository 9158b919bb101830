/*
 * Turns eased progress into a distance along the path and that distance into a position, using
 * running totals of segment lengths that Begin must have built before Apply runs.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Lerp.h"

namespace engine {

PathTween::PathTween(Transform& target, std::vector<glm::vec3> waypoints, float duration)
    : Tween(duration), target_(target), points_(std::move(waypoints)) {}

void PathTween::Begin() {
    // Inserting the start keeps points_ and distances_ matched index by index.
    points_.insert(points_.begin(), target_.position());
    distances_.assign(1, 0.0f);
    for (size_t k = 1; k < points_.size(); ++k)
        distances_.push_back(distances_.back() + glm::distance(points_[k - 1], points_[k]));
}

void PathTween::Apply(float easedProgress) {
    float travelled = std::clamp(easedProgress, 0.0f, 1.0f) * distances_.back();
    target_.SetPosition(PointAt(travelled));
    // Point 0 lies at distance 0, so the first write reports it: the set-off.
    for (int k = reported_ + 1; k < static_cast<int>(points_.size()) && distances_[k] <= travelled; ++k) {
        // Recorded before the callback, which may kill the tween; the loop then stops.
        reported_ = k;
        if (onWaypointChange_) onWaypointChange_(k);
        if (!IsActive()) return;
    }
}

glm::vec3 PathTween::PointAt(float distance) const {
    for (size_t k = 1; k < points_.size(); ++k) {
        if (distance > distances_[k]) continue;
        float length = distances_[k] - distances_[k - 1];
        // With points at distances 0, 3 and 4, a distance of 3.5 gives 0.5. Equal neighbouring
        // points have length 0 and must not divide.
        float share = length > 0 ? (distance - distances_[k - 1]) / length : 1.0f;
        return Lerp(points_[k - 1], points_[k], share);
    }
    return points_.back();
}

}  // namespace engine
