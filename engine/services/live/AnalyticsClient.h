#pragma once
// The hosted analytics client, as far as the game uses it: a dependency check, the default app,
// events with typed parameters and user properties. This stand-in writes every event and property
// to the EventLog. Events and properties sent before StartDefaultApp are dropped with a warning,
// as a client that was never set up would refuse them.
#include <string>

#include "engine/services/live/EventLog.h"
#include "engine/services/live/EventParameters.h"
#include "engine/services/live/ServiceTask.h"

namespace engine {

enum class DependencyStatus { Available = 0, Missing };
const char* ToString(DependencyStatus status);

class AnalyticsClient {
public:
    // The name of the service's predefined login event.
    static constexpr const char* kLoginEvent = "login";

    explicit AnalyticsClient(EventLog& log) : log_(log) {}

    // Whether everything the client needs is on the device. A desktop has it all; a test sets
    // another answer to play a device that lacks something.
    ServiceTask<DependencyStatus> CheckAndFixDependencies() const {
        return ServiceTask<DependencyStatus>::FromResult(dependencyStatus_);
    }
    void SetDependencyStatus(DependencyStatus status) { dependencyStatus_ = status; }

    void StartDefaultApp() { started_ = true; }
    bool IsStarted() const { return started_; }

    void LogEvent(const std::string& name, const EventParameters& parameters = {});
    void SetUserProperty(const std::string& name, const std::string& value);

private:
    bool Accepts(const std::string& what);

    EventLog& log_;
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    bool started_ = false;
};

}  // namespace engine
