#pragma once
// The engine's own analytics call: a named event with a map of loose values, needing no set-up.
// Written to the EventLog as kind "engine_event", each value as its JSON counterpart.
#include <string>

#include "engine/services/live/EventLog.h"
#include "engine/services/live/EventParameters.h"

namespace engine {

class EngineAnalytics {
public:
    explicit EngineAnalytics(EventLog& log) : log_(log) {}

    void CustomEvent(const std::string& name, const ParameterMap& parameters = {});

private:
    EventLog& log_;
};

}  // namespace engine
