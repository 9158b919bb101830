/*
 * Looks a shape's name up in a fixed table by linear search.
 */
#include "engine/animation/SkeletonLook.h"

#include <array>
#include <utility>

namespace engine {
namespace {
constexpr std::array<std::pair<std::string_view, LookShape>, 8> kNames{{
    {"Circle", LookShape::Circle},
    {"RoundedSquare", LookShape::RoundedSquare},
    {"Diamond", LookShape::Diamond},
    {"Triangle", LookShape::Triangle},
    {"Pentagon", LookShape::Pentagon},
    {"Hexagon", LookShape::Hexagon},
    {"Octagon", LookShape::Octagon},
    {"Star", LookShape::Star},
}};
}  // namespace

// The match is exact and case-sensitive: "Star" is found, "star" gives an empty result, so callers
// must handle a name without a shape.
std::optional<LookShape> LookShapeFromName(std::string_view name) {
    for (const auto& [text, shape] : kNames)
        if (text == name) return shape;
    return std::nullopt;
}

}  // namespace engine
