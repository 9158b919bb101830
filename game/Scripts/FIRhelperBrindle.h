#pragma once
// Connects the game to the hosted analytics and remote-configuration service. At start-up it
// reports the login, checks the client, initialises it, fetches and activates the remote values
// and reads the switch "map_media_source" (nothing uses it yet). Events logged before the client
// is ready wait in listWaitLog and go out, in order, once it is. Every line it writes to the
// device log begins "mysdk: fir ", at all times.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "Scripts/QueueLogFirPelvo.h"
#include "engine/core/Component.h"
#include "engine/core/StaticEvent.h"
#include "engine/services/live/AnalyticsClient.h"
#include "engine/services/live/EventParameters.h"
#include "engine/services/live/RemoteConfig.h"
#include "engine/services/live/ServiceTask.h"

class FIRhelperBrindle : public engine::Component {
public:
    // Past this many waiting entries the oldest are dropped: a client that never becomes ready
    // must not grow the queue for the whole session.
    static constexpr size_t kMaxWaitingLogs = 100;

    // The live component; nullptr before the first one is created, or once it is destroyed.
    static FIRhelperBrindle* Instance();
    // Raised once per activation of the remote values, after the switch has been read.
    inline static engine::StaticEvent<> CBGetconfig;
    // Emptied when a runtime starts and after each replay.
    static std::deque<QueueLogFirPelvo> listWaitLog;

    // 0 until InitFir, 1 afterwards.
    int32_t statusInitFir = 0;

    // Sends the event to the analytics service now when it is ready, or queues it; and in every
    // case also as an engine analytics event.
    static void logEvent(const std::string& eventName, std::optional<engine::ParameterMap> dicParams = std::nullopt);

    // Marks the client ready, starts the remote fetch, sends the login event and replays the queue.
    void InitFir();

protected:
    void Awake() override;
    void Start() override;

private:
    static void _logEvent(const std::string& eventName, const std::optional<engine::ParameterMap>& eventParams);
    static void Enqueue(QueueLogFirPelvo entry);
    static void SendEvent(const std::string& eventName, const std::optional<engine::ParameterMap>& eventParams);
    void ReplayWaitingLogs();
    void OnDependenciesChecked(engine::DependencyStatus status);
    void QueryNotificationPermission();
    void FetchRemote();
    void OnFetched(const engine::ServiceTask<engine::FetchStatus>& fetch);
    void OnActivated();
    void ParserConfig();
};
