#pragma once
// A look's layers as one mesh for the draw list: every shown layer's rim first, then every shown
// layer's fill, back to front. Each layer rides on its part's bone (a LookPart's number); the rims
// take colour 0 and the k-th shown layer's fill colour 1 + k.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/animation/SkeletonLook.h"
#include "engine/core/DrawMesh.h"

namespace engine {

DrawMeshPtr MakeLookMesh(std::span<const LookLayer* const> shown);

// The meshes one look has been drawn as, one for each set of its layers that showed, made on first
// use and kept; for a look that no longer changes (a copy starts empty).
class LookMeshes {
public:
    // Looks of more layers than this are made anew each time.
    static constexpr size_t kMostLayers = 64;

    LookMeshes() = default;
    LookMeshes(const LookMeshes&) {}
    LookMeshes& operator=(const LookMeshes&) {
        made_.clear();
        return *this;
    }

    // shownBits has bit n set for layer n of the look; shown lists those layers.
    const DrawMeshPtr& For(uint64_t shownBits, std::span<const LookLayer* const> shown);

private:
    std::vector<std::pair<uint64_t, DrawMeshPtr>> made_;
};

}  // namespace engine
