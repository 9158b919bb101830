/*
 * Appends a custom event to the event log under the kind "engine_event", with each parameter
 * stored as its own JSON type.
 */
#include "engine/services/live/EngineAnalytics.h"

#include <variant>

namespace engine {

void EngineAnalytics::CustomEvent(const std::string& name, const ParameterMap& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        std::visit([&](const auto& v) { values[key] = v; }, value);
    log_.Append({{"kind", "engine_event"}, {"name", name}, {"parameters", std::move(values)}});
}

}  // namespace engine
