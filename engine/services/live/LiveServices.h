#pragma once
// The hosted services the game talks to, with the operating system's answers they need. The Runtime
// owns one; its data folder is where the stand-ins keep their files (see EventLog.h and
// RemoteConfig.h).
#include <string>

#include "engine/services/live/AnalyticsClient.h"
#include "engine/services/live/DeviceOs.h"
#include "engine/services/live/EngineAnalytics.h"
#include "engine/services/live/EventLog.h"
#include "engine/services/live/RemoteConfig.h"

namespace engine {

class LiveServices {
public:
    LiveServices() = default;
    LiveServices(const LiveServices&) = delete;
    LiveServices& operator=(const LiveServices&) = delete;

    void SetDataFolder(const std::string& folder) {
        eventLog_.SetFolder(folder);
        remoteConfig_.SetFolder(folder);
    }

    AnalyticsClient& analytics() { return analytics_; }
    EngineAnalytics& engineAnalytics() { return engineAnalytics_; }
    RemoteConfig& remoteConfig() { return remoteConfig_; }
    const DeviceOs& os() const { return os_; }
    const EventLog& eventLog() const { return eventLog_; }

private:
    EventLog eventLog_;
    AnalyticsClient analytics_{eventLog_};
    EngineAnalytics engineAnalytics_{eventLog_};
    RemoteConfig remoteConfig_;
    DeviceOs os_;
};

}  // namespace engine
