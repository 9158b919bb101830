/*
 * Builds the JSON object that a piece template carries and reads it back. Writers and readers
 * share the same two key constants, and the readers check the type of what they find, so
 * unexpected data gives an empty result.
 */
#include "Scripts/Common/PieceTemplateData.h"

namespace piece_template {
namespace {
constexpr const char* kSkeleton = "skeleton";
constexpr const char* kDirections = "directions";
}  // namespace

nlohmann::json HeroData(const std::string& skeletonName) { return {{kSkeleton, skeletonName}}; }

nlohmann::json ConnectorData(const std::vector<EDirection>& ports) {
    nlohmann::json directions = nlohmann::json::array();
    for (EDirection port : ports) directions.push_back(static_cast<int>(port));
    return {{kDirections, directions}};
}

std::string SkeletonOf(const engine::Template& hero) {
    const nlohmann::json& data = hero.data();
    // The key is tested before it is read because operator[] on a const json must not be given a
    // missing key.
    if (!data.is_object() || !data.contains(kSkeleton) || !data[kSkeleton].is_string()) return {};
    return data[kSkeleton].get<std::string>();
}

std::vector<EDirection> DirectionsOf(const engine::Template& connector) {
    const nlohmann::json& data = connector.data();
    std::vector<EDirection> ports;
    if (!data.is_object() || !data.contains(kDirections) || !data[kDirections].is_array()) return ports;
    // Entries that are not integers are dropped and the rest keep their order: [1, "x", 2] gives
    // two ports.
    for (const nlohmann::json& port : data[kDirections])
        if (port.is_number_integer()) ports.push_back(static_cast<EDirection>(port.get<int>()));
    return ports;
}

}  // namespace piece_template
