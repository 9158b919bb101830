/*
 * Follows FIRhelperBrindle from start-up through the analytics client's initialisation to the
 * fetch and activation of the remote configuration. HelperRun gives a test its own data folder and
 * captured log, and the tests step the frame loop and compare two records: the helper's device-log
 * lines and the event file. An event logged before the client is ready is written at once as an
 * engine event and also waits in the static listWaitLog, which InitFir replays after its own
 * login. Further tests cover parameter types, the bound on waiting events, and helpers that are
 * doubled or destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/FIRhelperBrindle.h"
#include "engine/core/GameObject.h"
#include "engine/services/live/LiveServices.h"
#include "support/GameSceneRun.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using engine::ParameterMap;
using testing_support::LogCapture;
using testing_support::TempFolder;
using testing_support::TestRuntime;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kPrefix = "mysdk: fir ";

// The file's lines without their time, as compact JSON.
Lines EventFileLines(const std::string& folder) {
    // If the file does not exist the loop reads nothing and the result is empty.
    std::ifstream file(folder + "/" + engine::EventLog::kFileName);
    Lines lines;
    for (std::string text; std::getline(file, text);) {
        // The ordered type keeps the keys as they stand in the file, so the dump can be compared
        // with text written by hand; the plain json type would sort them.
        auto line = nlohmann::ordered_json::parse(text);
        line.erase("time");
        lines.push_back(line.dump());
    }
    return lines;
}

std::string Event(const std::string& name, const std::string& parameters = "{}") {
    // Keys and spacing must match the compact dump exactly: Event("login") gives
    // {"kind":"event","name":"login","parameters":{}}.
    return R"({"kind":"event","name":")" + name + R"(","parameters":)" + parameters + "}";
}
std::string EngineEvent(const std::string& name, const std::string& parameters = "{}") {
    return R"({"kind":"engine_event","name":")" + name + R"(","parameters":)" + parameters + "}";
}
// The engine's own login has a capital L and a parameter; the client's is a plain "login" with
// none.
const std::string kEngineLogin = EngineEvent("Login", R"({"Login":1})");

// A runtime with its own data folder, its device log captured, and the remote activations counted.
struct HelperRun {
    // Declared before the runtime and so destroyed after it: the folder is still there while the
    // runtime shuts down, and the log captures from before the runtime is built.
    TempFolder folder;
    LogCapture log;
    TestRuntime t;
    int configEvents = 0;

    HelperRun() {
        // Has to happen before a helper is added, since adding one already writes the first event.
        t.runtime.SetDataFolder(folder.path());
        FIRhelperBrindle::CBGetconfig.Add([this] { ++configEvents; });
    }
    FIRhelperBrindle* AddHelper() {
        return t.scene().CreateGameObject("FIRhelperBrindle")->AddComponent<FIRhelperBrindle>();
    }
    // The temporary stream closes at the end of the statement, so the text is fully on disk before
    // a later frame fetches it.
    void WriteRemote(const std::string& text) { std::ofstream(folder.File(engine::RemoteConfig::kFileName)) << text; }
    // The helper's device-log lines, without the prefix every one of them has.
    Lines FirLines() const {
        Lines lines;
        // Searching backwards from position 0 can match only at the start, so this keeps lines
        // that begin with the prefix and cuts it off.
        for (const auto& line : log.lines)
            if (line.text.rfind(kPrefix, 0) == 0) lines.push_back(line.text.substr(std::string(kPrefix).size()));
        return lines;
    }
    int FirCount(const std::string& line) const { return log.Count(kPrefix + line); }
    Lines Events() const { return EventFileLines(folder.path()); }
    engine::AnalyticsClient& client() { return t.runtime.liveServices().analytics(); }
};

}  // namespace

// Each continuation runs on the frame loop, one frame after the step that started it.
TEST(FIRhelperBrindle, StartUpReportsTheLoginsThenInitialisesFetchesAndActivates) {
    HelperRun run;
    run.WriteRemote(R"({"map_media_source": "7"})");
    FIRhelperBrindle* helper = run.AddHelper();
    EXPECT_EQ(FIRhelperBrindle::Instance(), helper);
    EXPECT_TRUE(helper->gameObject().IsPersistent());
    // Already written while the component was being added, before any frame has run.
    EXPECT_EQ(run.Events(), Lines{kEngineLogin});

    // One entry for each step. The last is empty to show that nothing more is logged once the
    // activation is done.
    const std::vector<Lines> perFrame = {
        {"Start 0"},
        {"InitFir"},
        {"fetchRemote", "fetchRemote1"},
        {"Remote data loaded and ready for use", "parserConfig0", "parserConfig1", "fetchRemote 2=Success"},
        {},
    };
    Lines expected;
    for (size_t frame = 0; frame < perFrame.size(); ++frame) {
        SCOPED_TRACE(frame);
        run.t.Step();
        // The log is compared as a whole, so the expected lines pile up from frame to frame.
        expected.insert(expected.end(), perFrame[frame].begin(), perFrame[frame].end());
        EXPECT_EQ(run.FirLines(), expected);
        // The status turns to 1 in the second step, the same one that logs InitFir.
        EXPECT_EQ(helper->statusInitFir, frame == 0 ? 0 : 1);
    }
    EXPECT_EQ(run.Events(), (Lines{kEngineLogin, Event("login")}));
    EXPECT_EQ(run.configEvents, 1);
}

TEST(FIRhelperBrindle, RemoteSwitchIsReadFromTheRemoteFile) {
    const Lines start = {"Start 0", "InitFir"};
    const Lines activated = {"fetchRemote", "fetchRemote1", "Remote data loaded and ready for use", "parserConfig0"};
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file
        Lines lines;       // after the start and the activation
        int configEvents;
    };
    const Lines read = {"parserConfig1", "fetchRemote 2=Success"};
    // A missing file, an empty value and a missing key pass as quietly as a number does. Text that
    // is not an integer logs the error where parserConfig1 would stand, yet the fetch still ends
    // in success and the configuration event is still raised.
    const std::vector<Case> cases = {
        {"integer", R"({"map_media_source": "123"})", read, 1},
        {"json number", R"({"map_media_source": 123})", read, 1},
        {"no file", nullptr, read, 1},
        {"empty value", R"({"map_media_source": ""})", read, 1},
        {"no such key", R"({"other": "x"})", read, 1},
        {"not an integer", R"({"map_media_source": "abc"})", {"ex=\"abc\" is not a 64-bit integer", "fetchRemote 2=Success"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelperRun run;
        if (c.file) run.WriteRemote(c.file);
        run.AddHelper();
        // Four steps reach the end of the activation; the other two would reveal anything logged
        // late.
        run.t.Step(6);
        Lines expected = start;
        expected.insert(expected.end(), activated.begin(), activated.end());
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(run.FirLines(), expected);
        EXPECT_EQ(run.configEvents, c.configEvents);
    }
}

TEST(FIRhelperBrindle, BrokenRemoteFileFailsTheFetchWithoutActivation) {
    HelperRun run;
    // The JSON breaks off after the colon, so it cannot be parsed.
    run.WriteRemote(R"({"map_media_source": )");
    run.AddHelper();
    run.t.Step(6);
    // The sequence ends at the failure: neither fetchRemote1 nor a parserConfig line follows.
    EXPECT_EQ(run.FirLines(), (Lines{"Start 0", "InitFir", "fetchRemote", "FetchAsync was unsuccessful LastFetchStatus:Failure"}));
    EXPECT_TRUE(run.log.Contains(engine::RemoteConfig::kFileName));
    EXPECT_EQ(run.configEvents, 0);
}

TEST(FIRhelperBrindle, EventsBeforeReadyWaitAndAreReplayedInOrderThenGoDirect) {
    HelperRun run;
    // No helper exists yet; logging is static and must work before one is added.
    FIRhelperBrindle::logEvent("a", ParameterMap{{"n", int32_t{3}}});
    FIRhelperBrindle::logEvent("b", ParameterMap{});
    FIRhelperBrindle::logEvent("c");
    FIRhelperBrindle* helper = run.AddHelper();
    run.t.Step();  // started, the client not ready yet
    FIRhelperBrindle::logEvent("d", ParameterMap{{"s", std::string("x")}});
    EXPECT_EQ(FIRhelperBrindle::listWaitLog.size(), 4u);
    EXPECT_EQ(run.FirLines(), (Lines{"memlog=a", "memlog=b", "memlog=c", "Start 0", "memlog=d"}));
    // The engine's event goes out at once, whatever the client's state.
    const Lines engineEvents = {EngineEvent("a", R"({"n":3})"), EngineEvent("b"), EngineEvent("c"), kEngineLogin,
                                EngineEvent("d", R"({"s":"x"})")};
    EXPECT_EQ(run.Events(), engineEvents);

    run.t.Step();
    EXPECT_EQ(helper->statusInitFir, 1);
    EXPECT_TRUE(FIRhelperBrindle::listWaitLog.empty());
    // The client's login goes out ahead of the events that waited, although those were logged
    // earlier.
    Lines replayed = engineEvents;
    for (const auto& line : {Event("login"), Event("a", R"({"n":3})"), Event("b"), Event("c"), Event("d", R"({"s":"x"})")})
        replayed.push_back(line);
    EXPECT_EQ(run.Events(), replayed);
    const Lines firLines = run.FirLines();
    // Skips the five lines checked above. An event with parameters is replayed as wait2 and one
    // without as wait1; b, logged with an empty map, counts as having none.
    EXPECT_EQ(Lines(firLines.begin() + 5, firLines.end()),
              (Lines{"InitFir", "log wait2 event=a", "log wait1 event=b", "log wait1 event=c", "log wait2 event=d"}));

    FIRhelperBrindle::logEvent("e", ParameterMap{{"k", 1}});
    EXPECT_EQ(run.FirLines(), firLines);
    EXPECT_TRUE(FIRhelperBrindle::listWaitLog.empty());
    const Lines direct = run.Events();
    // A direct event adds two lines, the client's first and the engine's second, and nothing to
    // the device log.
    ASSERT_EQ(direct.size(), replayed.size() + 2);
    EXPECT_EQ(Lines(direct.end() - 2, direct.end()), (Lines{Event("e", R"({"k":1})"), EngineEvent("e", R"({"k":1})")}));
}

// By the exact type: floats widen as they are (not through text), integers become 64-bit,
// anything else goes as its text. The map's order is kept.
TEST(FIRhelperBrindle, ParametersAreSentByTheirExactType) {
    HelperRun run;
    // 1 << 40 does not fit in 32 bits, so it shows that the full width survives. 0.1f widened to a
    // double reads 0.10000000149011612, while the double 0.1 stays 0.1. The flag has no numeric
    // form here and goes as the text "true".
    FIRhelperBrindle::logEvent("typed", ParameterMap{{"i32", int32_t{3}},
                                                     {"i64", int64_t{1} << 40},
                                                     {"f32", 2.5f},
                                                     {"f32inexact", 0.1f},
                                                     {"f64", 0.1},
                                                     {"text", std::string("Archer")},
                                                     {"flag", true}});
    run.AddHelper();
    // The first step starts the helper and the second initialises the client and replays the
    // waiting event.
    run.t.Step(2);
    const Lines events = run.Events();
    ASSERT_FALSE(events.empty());
    // The engine's copy was written when the event was logged, so the last line is the client's.
    EXPECT_EQ(events.back(),
              Event("typed", R"({"i32":3,"i64":1099511627776,"f32":2.5,"f32inexact":0.10000000149011612,)"
                             R"("f64":0.1,"text":"Archer","flag":"true"})"));
}

// Nothing in the game fills extral; an entry with a value longer than one UTF-16 unit is a user
// property, whatever parameters it holds.
TEST(FIRhelperBrindle, WaitingEntryWithALongerExtralIsAUserProperty) {
    const std::string smile = "\xF0\x9F\x98\x80";  // one code point, two units
    struct Case {
        std::string extral;
        std::string line;
        std::string sent;
    };
    // The second and fourth cases pin down how length is measured: é is two bytes but one unit and
    // stays an event, while the emoji is one code point but two units and becomes a property.
    const std::vector<Case> cases = {
        {"", "log wait2 event=n", Event("n", R"({"p":1})")},
        {"\xC3\xA9", "log wait2 event=n", Event("n", R"({"p":1})")},  // one unit
        {"ab", "set property wait name=n Property=ab", R"({"kind":"user_property","name":"n","value":"ab"})"},
        {smile, "set property wait name=n Property=" + smile,
         R"({"kind":"user_property","name":"n","value":")" + smile + R"("})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        HelperRun run;
        QueueLogFirPelvo entry("n");
        entry.extral = c.extral;
        entry.memParams = ParameterMap{{"p", 1}};
        // Put straight into the queue, past logEvent, so the file gets no engine event for it.
        FIRhelperBrindle::listWaitLog.push_back(entry);
        run.AddHelper();
        run.t.Step(2);
        EXPECT_EQ(run.FirCount(c.line), 1);
        EXPECT_EQ(run.Events(), (Lines{kEngineLogin, Event("login"), c.sent}));
    }
}

TEST(FIRhelperBrindle, MissingDependenciesKeepEventsWaitingUpToTheBound) {
    HelperRun run;
    // Set before the helper is added, so that its start-up already finds the dependencies missing.
    run.client().SetDependencyStatus(engine::DependencyStatus::Missing);
    FIRhelperBrindle* helper = run.AddHelper();
    run.t.Step(4);
    EXPECT_EQ(run.FirLines(), (Lines{"Start 0", "Could not resolve all analytics client dependencies: Missing"}));
    EXPECT_EQ(helper->statusInitFir, 0);

    const int extra = 5;
    const int total = static_cast<int>(FIRhelperBrindle::kMaxWaitingLogs) + extra;
    for (int i = 0; i < total; ++i) FIRhelperBrindle::logEvent("e" + std::to_string(i));
    auto& waiting = FIRhelperBrindle::listWaitLog;
    ASSERT_EQ(waiting.size(), FIRhelperBrindle::kMaxWaitingLogs);
    // The oldest events make room for new ones: with five too many, e0 to e4 are dropped and e5 is
    // at the front.
    EXPECT_EQ(waiting.front().eventName(), "e" + std::to_string(extra));
    EXPECT_EQ(waiting.back().eventName(), "e" + std::to_string(total - 1));
    auto overflowLines = [&] {
        int count = 0;
        for (const auto& line : run.FirLines()) count += line.rfind("memlog full", 0) == 0 ? 1 : 0;
        return count;
    };
    // Five events were dropped but the overflow is reported once, not for each of them.
    EXPECT_EQ(overflowLines(), 1);
    EXPECT_EQ(run.FirCount("memlog=e" + std::to_string(total - 1)), 1);

    // Should the client come up after all, the newest waiting events go out in order.
    run.client().StartDefaultApp();
    // Called directly, because the start-up sequence ended at the missing dependencies and will
    // not call it again.
    helper->InitFir();
    EXPECT_TRUE(waiting.empty());
    // Picks the client's events only; the closing quote in the search text keeps engine_event
    // lines out.
    Lines sent;
    for (const auto& line : run.Events())
        if (line.find(R"("kind":"event")") != std::string::npos) sent.push_back(line);
    ASSERT_EQ(sent.size(), FIRhelperBrindle::kMaxWaitingLogs + 1);
    EXPECT_EQ(sent[0], Event("login"));
    EXPECT_EQ(sent[1], Event("e" + std::to_string(extra)));
    EXPECT_EQ(sent.back(), Event("e" + std::to_string(total - 1)));

    // A new episode of overflow is reported again, once.
    engine::Destroy(&helper->gameObject());
    for (int i = 0; i < total; ++i) FIRhelperBrindle::logEvent("later" + std::to_string(i));
    EXPECT_EQ(overflowLines(), 2);
}

TEST(FIRhelperBrindle, SecondHelperDestroysItselfAndLoginIsSentOnce) {
    HelperRun run;
    FIRhelperBrindle* first = run.AddHelper();
    run.t.Step(3);
    FIRhelperBrindle* second = run.AddHelper();  // the next scene's copy
    // The second copy is gone as soon as it has been added, without waiting for a frame.
    EXPECT_FALSE(second->IsAlive());
    EXPECT_EQ(FIRhelperBrindle::Instance(), first);
    // Gives a second start-up time to show itself; the counts below would then be 2.
    run.t.Step(5);
    EXPECT_EQ(run.FirCount("Start 0"), 1);
    EXPECT_EQ(run.FirCount("InitFir"), 1);
    EXPECT_EQ(run.Events(), (Lines{kEngineLogin, Event("login")}));
}

TEST(FIRhelperBrindle, DestroyedHelperNeverInitialisesAndEventsWaitAgain) {
    HelperRun run;
    FIRhelperBrindle* helper = run.AddHelper();
    run.t.Step();
    // Destroyed between its start and the frame that would initialise the client, so the pending
    // continuation must do nothing.
    engine::Destroy(&helper->gameObject());
    run.t.Step(4);
    EXPECT_EQ(run.FirLines(), Lines{"Start 0"});
    EXPECT_EQ(FIRhelperBrindle::Instance(), nullptr);
    FIRhelperBrindle::logEvent("x");
    EXPECT_EQ(FIRhelperBrindle::listWaitLog.size(), 1u);
}

TEST(FIRhelperBrindle, GameSceneReportsTheLoginsAtStartUp) {
    testing_support::GameSceneRun run;
    run.t.Step(4);
    ASSERT_NE(FIRhelperBrindle::Instance(), nullptr);
    EXPECT_EQ(FIRhelperBrindle::Instance()->statusInitFir, 1);
    const Lines events = EventFileLines(run.folder.path());
    // Counts the two logins instead of comparing the whole file, so other events written by the
    // scene do not matter.
    EXPECT_EQ(std::count(events.begin(), events.end(), kEngineLogin), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), Event("login")), 1);
}
