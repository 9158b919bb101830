#pragma once
// One entry waiting for the analytics service: an event, or a user property when extral (its
// value) is longer than one character.
#include <optional>
#include <string>
#include <utility>

#include "engine/services/live/EventParameters.h"

class QueueLogFirPelvo {
public:
    explicit QueueLogFirPelvo(std::string eventName) : eventName_(std::move(eventName)) {}

    // The event's name, or the user property's.
    const std::string& eventName() const { return eventName_; }

    std::string extral;
    std::optional<engine::ParameterMap> memParams;

private:
    std::string eventName_;
};
