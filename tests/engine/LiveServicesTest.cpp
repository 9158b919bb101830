/*
 * Tests the live services against plain files in a temporary folder: deferred task continuations,
 * remote values read from a JSON file, and analytics written as JSON lines. Continuations run when
 * the test runtime steps a frame. Remote values go through two stages, since Fetch reads the file
 * and Activate makes the result visible to GetValue. Analytics calls append to one log file, which
 * the tests read back and compare line by line, while LogCapture collects the warnings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/live/LiveServices.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempFolder;
using testing_support::TestRuntime;

namespace {

// Replaces the whole file, so a test can write the same path again to change what the service
// would return next. Binary mode keeps the bytes exactly as given.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

// A file that can't be opened gives an empty list. A line that isn't valid JSON throws from parse
// and fails the test, so reading back also checks the format. The ordered type keeps the keys as
// written, which lets dump() be compared as text.
std::vector<nlohmann::ordered_json> ReadLines(const std::string& path) {
    std::ifstream file(path);
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

// Milliseconds since the epoch on the system clock, to compare with the time field of the log
// lines.
int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// A continuation never runs inside the call that attaches it, even for a task that has already
// completed: the caller's remaining steps always come first.
TEST(ServiceTask, ContinuationRunsOnTheFrameLoopOnlyAfterCompletion) {
    // Declared before the runtime, so it is destroyed after it: the continuations hold a reference
    // to it.
    std::vector<int64_t> ranIn;
    TestRuntime t;
    auto done = ServiceTask<int>::FromResult(7);
    done.ContinueOnMainThread([&](const ServiceTask<int>& task) { ranIn.push_back(task.Result()); });
    EXPECT_TRUE(ranIn.empty());
    t.Step();
    EXPECT_EQ(ranIn, (std::vector<int64_t>{7}));

    ServiceTask<int> later;
    // Packs the frame and the result into one number: a run in frame 4 with result 5 gives 405.
    // The final check thus proves that it ran in the frame just stepped and not earlier.
    later.ContinueOnMainThread([&](const ServiceTask<int>& task) { ranIn.push_back(Time::FrameCount() * 100 + task.Result()); });
    t.Step(3);
    EXPECT_EQ(ranIn.size(), 1u);
    later.Complete(5);
    t.Step();
    ASSERT_EQ(ranIn.size(), 2u);
    EXPECT_EQ(ranIn[1], Time::FrameCount() * 100 + 5);
}

// The owner dies in the frame the continuation would run in: its destroy hooks have not run yet,
// but the continuation must still be dropped.
TEST(ServiceTask, ContinuationOfADestroyedOwnerIsDropped) {
    int runs = 0;
    TestRuntime t;
    GameObject* waiting = t.scene().CreateGameObject("Waiting");
    // Both tasks are already complete, so the owner is the one difference that matters: the first
    // continuation is dropped with its object, and the second has no owner and runs. That leaves a
    // count of 1.
    ServiceTask<int>::FromResult(1).ContinueOnMainThread([&](const ServiceTask<int>&) { ++runs; }, waiting);
    ServiceTask<int>::FromResult(2).ContinueOnMainThread([&](const ServiceTask<int>&) { ++runs; }, nullptr);
    Destroy(waiting);
    t.Step(2);
    EXPECT_EQ(runs, 1);
}

TEST(RemoteValue, LongValueAcceptsOnlyAWholeInt64) {
    struct Case {
        std::string text;
        bool valid;
        int64_t value;
    };
    // The limits of int64 are accepted, and one past the maximum is refused instead of wrapping. A
    // partly numeric text such as "4x" is refused whole, not read as 4.
    const std::vector<Case> cases = {
        {"42", true, 42},
        {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775807", true, INT64_MAX},
        {"9223372036854775808", false, 0},
        {"4x", false, 0},
        {" 4", false, 0},
        {"2.5", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RemoteValue value(c.text);
        if (c.valid) {
            EXPECT_EQ(value.LongValue(), c.value);
        } else {
            // Caught by hand because the message matters too: it must quote the offending text, so
            // a bad remote value can be found from the error alone.
            try {
                (void)value.LongValue();
                ADD_FAILURE() << "no error";
            } catch (const std::invalid_argument& error) {
                EXPECT_NE(std::string(error.what()).find("\"" + c.text + "\""), std::string::npos) << error.what();
            }
        }
    }
}

class RemoteConfigTest : public testing::Test {
protected:
    TempFolder folder;
    RemoteConfig config;
    // Must stay below folder, since members are initialised in the order they are declared and
    // this one uses it.
    std::string file = folder.File(RemoteConfig::kFileName);

    void SetUp() override { config.SetFolder(folder.path()); }
    // Fetches with no cache and activates, as the game does.
    void FetchAndActivate() {
        config.Fetch(std::chrono::seconds(0));
        config.Activate();
    }
};

TEST_F(RemoteConfigTest, FetchedValuesAreReadOnlyAfterActivation) {
    WriteFile(file, R"({"map_media_source": "12", "count": 3, "on": true})");
    EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Pending);
    EXPECT_EQ(config.Fetch(std::chrono::seconds(0)).Result(), FetchStatus::Success);
    // The fetch has succeeded, yet the value still reads as empty because nothing has been
    // activated.
    EXPECT_EQ(config.GetValue("map_media_source").StringValue(), "");
    EXPECT_TRUE(config.Activate().Result());
    EXPECT_FALSE(config.Activate().Result());  // nothing new
    EXPECT_EQ(config.GetValue("map_media_source").StringValue(), "12");
    // Values need not be JSON strings in the file: the number 3 reads as a long and true reads as
    // the text "true".
    EXPECT_EQ(config.GetValue("count").LongValue(), 3);
    EXPECT_EQ(config.GetValue("on").StringValue(), "true");
    EXPECT_EQ(config.GetValue("unknown").StringValue(), "");
}

TEST_F(RemoteConfigTest, MissingFileOrFolderIsAServiceWithoutValues) {
    LogCapture log;
    FetchAndActivate();
    EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Success);
    EXPECT_EQ(config.GetValue("map_media_source").StringValue(), "");

    // Never given a folder at all; this too counts as a successful fetch and logs nothing.
    RemoteConfig noFolder;
    noFolder.Fetch(std::chrono::seconds(0));
    EXPECT_EQ(noFolder.LastFetchStatus(), FetchStatus::Success);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(RemoteConfigTest, BrokenFileFailsTheFetchWithOneLineAndKeepsTheValues) {
    WriteFile(file, R"({"map_media_source": "1"})");
    FetchAndActivate();
    // A text cut short is broken, and so is valid JSON whose top level is not an object, such as
    // the array and the bare string.
    for (std::string broken : {"{\"map_media_source\": ", "[1, 2]", "\"text\"", ""}) {
        SCOPED_TRACE(broken);
        WriteFile(file, broken);
        // A new capture for each text, so the count of one line is per failed fetch.
        LogCapture log;
        EXPECT_EQ(config.Fetch(std::chrono::seconds(0)).Result(), FetchStatus::Failure);
        EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Failure);
        config.Activate();
        EXPECT_EQ(config.GetValue("map_media_source").StringValue(), "1");
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].text.find(file), std::string::npos) << log.lines[0].text;
    }
}

TEST_F(RemoteConfigTest, ZeroCacheExpirationAlwaysReadsTheService) {
    WriteFile(file, R"({"map_media_source": "1"})");
    FetchAndActivate();
    WriteFile(file, R"({"map_media_source": "2"})");
    // The last fetch was moments ago, well within the hour, so the changed file is not read and
    // activation leaves "1" in place.
    config.Fetch(std::chrono::hours(1));
    config.Activate();
    EXPECT_EQ(config.GetValue("map_media_source").StringValue(), "1");
    FetchAndActivate();
    EXPECT_EQ(config.GetValue("map_media_source").StringValue(), "2");
}

class AnalyticsLogTest : public testing::Test {
protected:
    TempFolder folder;
    TestRuntime t;
    // Bound to the runtime's own services, so it has to be declared after t.
    LiveServices& live = t.runtime.liveServices();
    std::string file = folder.File(EventLog::kFileName);

    void SetUp() override { t.runtime.SetDataFolder(folder.path()); }
};

TEST_F(AnalyticsLogTest, EventsPropertiesAndEngineEventsAreJsonLinesInOrder) {
    const int64_t before = NowMs();
    live.analytics().StartDefaultApp();
    // 2.5 here and 0.5f below have exact binary forms, so they print without stray digits and the
    // text comparison holds.
    live.analytics().LogEvent("level_end", {{"level", int64_t{3}}, {"score", 2.5}, {"hero", std::string("Archer")}});
    live.analytics().LogEvent("login");
    live.analytics().SetUserProperty("cohort", "b");
    live.engineAnalytics().CustomEvent("Login", {{"Login", 1}, {"rate", 0.5f}, {"on", true}, {"who", std::string("x")}});
    const int64_t after = NowMs();

    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 4u);
    for (auto& line : lines) {
        EXPECT_GE(line["time"].get<int64_t>(), before);
        EXPECT_LE(line["time"].get<int64_t>(), after);
        // The time differs from run to run; it is checked against the two readings and then
        // removed, so the rest can be compared as fixed text.
        line.erase("time");
    }
    EXPECT_EQ(lines[0].dump(), R"({"kind":"event","name":"level_end","parameters":{"level":3,"score":2.5,"hero":"Archer"}})");
    EXPECT_EQ(lines[1].dump(), R"({"kind":"event","name":"login","parameters":{}})");
    EXPECT_EQ(lines[2].dump(), R"({"kind":"user_property","name":"cohort","value":"b"})");
    EXPECT_EQ(lines[3].dump(),
              R"({"kind":"engine_event","name":"Login","parameters":{"Login":1,"rate":0.5,"on":true,"who":"x"}})");
}

TEST_F(AnalyticsLogTest, ClientDropsWhatComesBeforeItIsStarted) {
    LogCapture log;
    live.analytics().LogEvent("early");
    live.analytics().SetUserProperty("cohort", "b");
    live.engineAnalytics().CustomEvent("Login");
    // One warning for each dropped client call. The engine's own event needs no start, so it is
    // written and adds no warning.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.Contains("early"));
    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["kind"], "engine_event");
}

TEST_F(AnalyticsLogTest, UnwritableFileWarnsOnceAndBadTextIsReplaced) {
    live.analytics().StartDefaultApp();
    // The byte 0xff can't occur in UTF-8. ReadLines parses the line, so a count of 1 shows that
    // the name was made valid and the event was kept.
    live.analytics().LogEvent(std::string("bad\xff") + "name");
    EXPECT_EQ(ReadLines(file).size(), 1u);

    // A directory under the log's own name makes opening the file for writing fail.
    std::filesystem::create_directories(folder.File("blocked") + "/" + EventLog::kFileName);
    t.runtime.SetDataFolder(folder.File("blocked"));
    LogCapture log;
    live.analytics().LogEvent("a");
    live.analytics().LogEvent("b");
    EXPECT_EQ(log.lines.size(), 1u);
}
