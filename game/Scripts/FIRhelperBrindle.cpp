/*
 * Passes game events to two analytics sinks and runs the chain of continuations that makes the
 * hosted one ready. Awake claims the single instance slot; Start requests the dependency check,
 * whose continuation starts the app and calls InitFir. From there the remote values go through
 * FetchRemote, OnFetched, OnActivated and ParserConfig. A failed dependency check or fetch ends
 * the chain with a log line. The static logEvent meets this chain through the slot, statusInitFir
 * and listWaitLog, which decide whether an event is sent or waits.
 */
#include "Scripts/FIRhelperBrindle.h"

#include <chrono>
#include <exception>
#include <type_traits>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/services/live/LiveServices.h"
#include "engine/ui/Utf8.h"

using engine::FetchStatus;
using engine::ServiceTask;

namespace {

constexpr const char* kRemoteSwitch = "map_media_source";
constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
// Later mobile OS versions ask for the notification permission at run time.
constexpr int kLastVersionWithoutNotificationPermission = 12;

void Say(const std::string& text) { engine::Log::Info("mysdk: fir " + text); }

engine::LiveServices& Services() { return engine::Runtime::Current().liveServices(); }

engine::Handle<FIRhelperBrindle>& InstanceSlot() {
    static engine::Handle<FIRhelperBrindle> slot;
    return slot;
}

// True from the first entry dropped for lack of room until the queue is next emptied, so an
// overflow is reported once, not once per event.
bool waitLogOverflowed = false;

// Each runtime starts with no helper and nothing waiting.
const int resetId = engine::statics::RegisterReset([] {
    InstanceSlot().Reset();
    FIRhelperBrindle::listWaitLog.clear();
    waitLogOverflowed = false;
});

// By the value's exact type: floating point goes as a double, integers as 64-bit integers,
// anything else as its text.
engine::EventParameters ToParameters(const engine::ParameterMap& map) {
    engine::EventParameters parameters;
    for (const auto& [name, any] : map) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>)
                    parameters.push_back({name, static_cast<double>(value)});
                else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)
                    parameters.push_back({name, static_cast<int64_t>(value)});
                else if constexpr (std::is_same_v<T, bool>)
                    parameters.push_back({name, std::string(value ? "true" : "false")});
                else
                    parameters.push_back({name, value});
            },
            any);
    }
    return parameters;
}

// A map that is present but empty counts as no parameters, so the event then goes out by name
// alone.
bool HasEntries(const std::optional<engine::ParameterMap>& map) { return map && !map->empty(); }

}  // namespace

std::deque<QueueLogFirPelvo> FIRhelperBrindle::listWaitLog;

FIRhelperBrindle* FIRhelperBrindle::Instance() { return InstanceSlot().Get(); }

void FIRhelperBrindle::logEvent(const std::string& eventName, std::optional<engine::ParameterMap> dicParams) {
    _logEvent(eventName, dicParams);
    // Sent at once even while the hosted client is not ready, which is why the replay goes to the
    // hosted client only.
    Services().engineAnalytics().CustomEvent(eventName, dicParams.value_or(engine::ParameterMap{}));
}

void FIRhelperBrindle::_logEvent(const std::string& eventName, const std::optional<engine::ParameterMap>& eventParams) {
    FIRhelperBrindle* instance = Instance();
    // Without a live component the event is queued too, so callers may log before the helper
    // exists.
    if (instance && instance->statusInitFir == 1) {
        SendEvent(eventName, eventParams);
        return;
    }
    QueueLogFirPelvo entry(eventName);
    entry.memParams = eventParams;
    Enqueue(std::move(entry));
    Say("memlog=" + eventName);
}

void FIRhelperBrindle::Enqueue(QueueLogFirPelvo entry) {
    // Making room before the push keeps the size at the limit: with 100 waiting, the oldest goes
    // and the new entry is again the hundredth.
    if (listWaitLog.size() >= kMaxWaitingLogs) {
        listWaitLog.pop_front();
        if (!waitLogOverflowed) Say("memlog full, dropping the oldest waiting events beyond " + std::to_string(kMaxWaitingLogs));
        waitLogOverflowed = true;
    }
    listWaitLog.push_back(std::move(entry));
}

void FIRhelperBrindle::SendEvent(const std::string& eventName, const std::optional<engine::ParameterMap>& eventParams) {
    engine::AnalyticsClient& analytics = Services().analytics();
    if (HasEntries(eventParams))
        analytics.LogEvent(eventName, ToParameters(*eventParams));
    else
        analytics.LogEvent(eventName);
}

void FIRhelperBrindle::Awake() {
    // The first component to wake takes the slot and is the only one to report the login; a later
    // one destroys its whole game object. The second test spares the slot's own holder if this
    // runs for it again.
    if (!Instance()) {
        InstanceSlot() = this;
        Services().engineAnalytics().CustomEvent("Login", {{"Login", 1}});
        gameObject().MarkPersistent();
    } else if (Instance() != this) {
        engine::Destroy(&gameObject());
    }
}

void FIRhelperBrindle::Start() {
    Say("Start 0");
    statusInitFir = 0;
    Services().analytics().CheckAndFixDependencies().ContinueOnMainThread(
        [this](const ServiceTask<engine::DependencyStatus>& check) { OnDependenciesChecked(check.Result()); },
        this);
    QueryNotificationPermission();
}

void FIRhelperBrindle::OnDependenciesChecked(engine::DependencyStatus status) {
    // statusInitFir stays 0 on this path, so later events keep going into the bounded queue.
    if (status != engine::DependencyStatus::Available) {
        Say(std::string("Could not resolve all analytics client dependencies: ") + engine::ToString(status));
        return;
    }
    Services().analytics().StartDefaultApp();
    InitFir();
}

// The answer is not used, and the user is never asked.
void FIRhelperBrindle::QueryNotificationPermission() {
    const engine::DeviceOs& os = Services().os();
    // Version 12 skips the query, version 13 makes it.
    if (os.OsVersion() > kLastVersionWithoutNotificationPermission) (void)os.IsPermissionGranted(kNotificationPermission);
}

void FIRhelperBrindle::InitFir() {
    Say("InitFir");
    // Set before the replay: from here _logEvent sends directly for the live instance, so nothing
    // is appended to listWaitLog while ReplayWaitingLogs iterates over it.
    statusInitFir = 1;
    FetchRemote();
    // Goes out ahead of the waiting events, although they were logged earlier.
    Services().analytics().LogEvent(engine::AnalyticsClient::kLoginEvent);
    ReplayWaitingLogs();
}

void FIRhelperBrindle::ReplayWaitingLogs() {
    engine::AnalyticsClient& analytics = Services().analytics();
    for (const QueueLogFirPelvo& entry : listWaitLog) {
        const std::string& name = entry.eventName();
        // Text of two or more UTF-16 units makes the entry a user property, and memParams is then
        // ignored. "ab" is set as a property, while "a" or an empty text leaves the entry an
        // event.
        if (engine::utf8::Utf16Length(entry.extral) > 1) {
            analytics.SetUserProperty(name, entry.extral);
            Say("set property wait name=" + name + " Property=" + entry.extral);
        } else if (HasEntries(entry.memParams)) {
            analytics.LogEvent(name, ToParameters(*entry.memParams));
            Say("log wait2 event=" + name);
        } else {
            analytics.LogEvent(name);
            Say("log wait1 event=" + name);
        }
    }
    // Cleared only after the loop, because the loop holds references into the entries.
    listWaitLog.clear();
    waitLogOverflowed = false;
}

void FIRhelperBrindle::FetchRemote() {
    // No cache: always from the service.
    Services().remoteConfig().Fetch(std::chrono::seconds(0)).ContinueOnMainThread(
        [this](const ServiceTask<FetchStatus>& fetch) { OnFetched(fetch); }, this);
}

void FIRhelperBrindle::OnFetched(const ServiceTask<FetchStatus>& fetch) {
    // Completion and success are separate tests: a completed fetch can still have failed, so the
    // service's last status is checked next. Either early return leaves the fetched values
    // unactivated and CBGetconfig unraised.
    if (!fetch.IsCompleted()) {
        Say("FetchAsync Retrieval hasn't finished");
        return;
    }
    Say("fetchRemote");
    engine::RemoteConfig& remote = Services().remoteConfig();
    const FetchStatus status = remote.LastFetchStatus();
    if (status != FetchStatus::Success) {
        Say(std::string("FetchAsync was unsuccessful LastFetchStatus:") + engine::ToString(status));
        return;
    }
    // The activation's bool result is ignored, so OnActivated runs for false as well as for true.
    remote.Activate().ContinueOnMainThread([this](const ServiceTask<bool>&) { OnActivated(); }, this);
    Say("fetchRemote1");
}

void FIRhelperBrindle::OnActivated() {
    Say("Remote data loaded and ready for use");
    ParserConfig();
    CBGetconfig.RaiseIfSubscribed();
    Say(std::string("fetchRemote 2=") + engine::ToString(Services().remoteConfig().LastFetchStatus()));
}

// The switch is read but nothing acts on it yet.
void FIRhelperBrindle::ParserConfig() {
    Say("parserConfig0");
    // A standard exception from reading the value is logged here and goes no further, so
    // OnActivated still raises CBGetconfig afterwards.
    try {
        const engine::RemoteValue value = Services().remoteConfig().GetValue(kRemoteSwitch);
        if (!value.StringValue().empty()) {
            (void)value.LongValue();
            (void)value.StringValue();
        }
        Say("parserConfig1");
    } catch (const std::exception& error) {
        Say(std::string("ex=") + error.what());
    }
}
