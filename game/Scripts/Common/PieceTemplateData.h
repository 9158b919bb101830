#pragma once
// What a piece's template tells without being built, for pictures of the piece (a card of the
// card row): a hero template names the skeleton its animation shows, a connector template lists
// its open ports. The builders of the templates write it; the pictures read it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Level/EDirection.h"
#include "engine/core/Resources.h"

namespace piece_template {

nlohmann::json HeroData(const std::string& skeletonName);
nlohmann::json ConnectorData(const std::vector<EDirection>& ports);

// Empty when the template names none.
std::string SkeletonOf(const engine::Template& hero);
// The open ports in the template's order; none when it lists none.
std::vector<EDirection> DirectionsOf(const engine::Template& connector);

}  // namespace piece_template
