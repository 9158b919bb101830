#pragma once
// Triangles made once and drawn many times, each time placed anew: the points lie in the mesh's
// own space, in runs that each ride on one bone (a placement the drawing gives) and take one of
// the drawing's colours. A mesh is immutable once shared, so a frame's draw list can name it
// instead of copying its points.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class DrawMesh {
public:
    struct Run {
        uint32_t first = 0, count = 0;  // points
        uint32_t bone = 0, color = 0;
    };

    // Points riding on `bone` in colour number `color`; triangles lists three of these points'
    // numbers (from 0) per triangle.
    void AddRun(std::span<const glm::vec2> points, std::span<const int> triangles, uint32_t bone, uint32_t color);

    const std::vector<glm::vec2>& points() const { return points_; }
    const std::vector<Run>& runs() const { return runs_; }
    // Three point numbers per triangle.
    const std::vector<int>& indices() const { return indices_; }
    // How many bones and colours a drawing must give.
    uint32_t boneCount() const { return boneCount_; }
    uint32_t colorCount() const { return colorCount_; }

private:
    std::vector<glm::vec2> points_;
    std::vector<Run> runs_;
    std::vector<int> indices_;
    uint32_t boneCount_ = 0, colorCount_ = 0;
};

using DrawMeshPtr = std::shared_ptr<const DrawMesh>;

// A mesh made from its owner's data when first asked for and kept. A copy of the owner starts
// without it, since the copy's data may then change.
class KeptMesh {
public:
    KeptMesh() = default;
    KeptMesh(const KeptMesh&) {}
    KeptMesh& operator=(const KeptMesh&) {
        mesh_.reset();
        return *this;
    }

    template <class Make>
    const DrawMeshPtr& Get(Make&& make) {
        if (!mesh_) mesh_ = make();
        return mesh_;
    }

private:
    DrawMeshPtr mesh_;
};

}  // namespace engine
