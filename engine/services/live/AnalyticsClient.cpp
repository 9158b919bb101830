/*
 * Turns events and user properties into JSON entries and appends them to the event log. Both pass
 * the same check first, which drops them until the client has been started.
 */
#include "engine/services/live/AnalyticsClient.h"

#include <variant>

#include "engine/core/Log.h"

namespace engine {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::Missing: return "Missing";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "Unknown";
}

bool AnalyticsClient::Accepts(const std::string& what) {
    if (started_) return true;
    Log::Warning("Analytics: " + what + " dropped, the client has not been started");
    return false;
}

void AnalyticsClient::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (!Accepts("event " + name)) return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // Each value keeps its own JSON type. Parameters stay in the order given, and a repeated name
    // overwrites the earlier value.
    for (const EventParameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    log_.Append({{"kind", "event"}, {"name", name}, {"parameters", std::move(values)}});
}

void AnalyticsClient::SetUserProperty(const std::string& name, const std::string& value) {
    if (!Accepts("user property " + name)) return;
    log_.Append({{"kind", "user_property"}, {"name", name}, {"value", value}});
}

}  // namespace engine
