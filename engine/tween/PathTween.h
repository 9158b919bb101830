#pragma once
// Moves a transform's world position from where it is when it sets off through world waypoints
// along straight segments. The duration and the ease cover the whole path: the eased progress is
// the share of the path's length travelled, so each waypoint is reached at its share of the length.
// Points are numbered from 0: point 0 is the start, reported as the tween sets off, and point k is
// waypoint k (counting the waypoints from 1). Each point is reported once, in order, also when
// several are passed in one frame; an ease that overshoots stops at the last waypoint.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;

class PathTween final : public Tween {
public:
    PathTween(Transform& target, std::vector<glm::vec3> waypoints, float duration);

private:
    friend class PathTweenHandle;
    void Begin() override;
    void Apply(float easedProgress) override;
    glm::vec3 PointAt(float distance) const;

    Transform& target_;
    std::vector<glm::vec3> points_;  // the start (once set off), then the waypoints
    std::vector<float> distances_;   // along the path from the start to each point
    int reported_ = -1;
    std::function<void(int)> onWaypointChange_;
};

}  // namespace engine
