#pragma once
// A thick polyline through points given in world space. Width and colour run from the start
// values at the first point to the end values at the last, by distance along the line; bends are
// rounded. The line is drawn at each segment's mean depth.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;  // world units
    float endWidth = 0.1f;
    Color startColor = colors::White;
    Color endColor = colors::White;

    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& positions() const { return positions_; }
    int positionCount() const { return static_cast<int>(positions_.size()); }
    glm::vec3 GetPosition(int index) const { return positions_.at(static_cast<size_t>(index)); }

    void Draw(DrawContext& context) override;

private:
    std::vector<glm::vec3> positions_;
};

}  // namespace engine
