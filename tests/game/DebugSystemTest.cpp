/*
 * Exercises the static log gate and the single instance behind it, using a fresh runtime for each
 * scenario. Creating the component reads the stored mode and sets the gate from it, and
 * ChangeStatusSystem then moves gate and stored mode together. The gate is static, so the tests
 * also check that a new runtime puts it back to open.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Scripts/Common/DebugSystem/DebugSystem.h"
#include "engine/core/GameObject.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using testing_support::LogCapture;
using testing_support::TempFolder;
using testing_support::TestRuntime;

namespace {

constexpr const char* kKey = "enable_debug_system";

DebugSystem* AddDebugSystem(TestRuntime& t) {
    return t.scene().CreateGameObject("DebugSystem")->AddComponent<DebugSystem>();
}

// Logs one line of each form; returns how often the producer ran.
int LogEveryForm() {
    int produced = 0;
    DebugSystem::Log("text");
    DebugSystem::Log(std::string("string"));
    DebugSystem::Log(42);
    // The count rises only if Log calls the producer, which shows whether a closed gate skips the
    // work of building the text.
    DebugSystem::Log([&] {
        ++produced;
        return std::string("produced");
    });
    return produced;
}

}  // namespace

TEST(DebugSystem, GateIsOpenBeforeADebugSystemExists) {
    TestRuntime t;
    LogCapture logs;
    EXPECT_TRUE(DebugSystem::enableDebug);
    EXPECT_FALSE(DebugSystem::Instance());
    EXPECT_EQ(LogEveryForm(), 1);
    ASSERT_EQ(logs.lines.size(), 4u);
    const char* expected[] = {"text", "string", "42", "produced"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(logs.lines[i].text, expected[i]);
        EXPECT_EQ(logs.lines[i].level, engine::LogLevel::Info);
    }
}

TEST(DebugSystem, CreationAppliesTheStoredMode) {
    const struct {
        const char* name;
        std::optional<int> stored;
        bool open;
        int storedAfter;
    } cases[] = {
        {"never stored", std::nullopt, false, 0},
        {"stored off", 0, false, 0},
        {"stored on", 1, true, 1},
        {"any other number counts as on", 7, true, 1},
    };
    // Creation also writes the key: the row without a stored value ends with 0 in the preferences,
    // while a stored 7 is normalised to 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime t;
        if (c.stored) t.runtime.preferences().SetInt(kKey, *c.stored);
        DebugSystem* debug = AddDebugSystem(t);
        EXPECT_EQ(DebugSystem::Instance().Get(), debug);
        EXPECT_EQ(DebugSystem::enableDebug, c.open);
        // The fallback of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(t.runtime.preferences().GetInt(kKey, -1), c.storedAfter);
        EXPECT_EQ(DebugSystem::EnableCheat(), c.storedAfter);

        LogCapture logs;
        EXPECT_EQ(LogEveryForm(), c.open ? 1 : 0) << "the producer runs only while the gate is open";
        EXPECT_EQ(logs.lines.size(), c.open ? 4u : 0u);
    }
}

TEST(DebugSystem, ChangeStatusSystemSwitchesGateAndStoredModeAcrossRestarts) {
    // The folder outlives all three runtimes. Each block destroys its runtime before the next one
    // opens the same folder, so the mode can pass between them only through stored data.
    TempFolder data;
    {
        TestRuntime t;
        t.runtime.SetDataFolder(data.path());
        DebugSystem* debug = AddDebugSystem(t);
        EXPECT_FALSE(DebugSystem::enableDebug);
        debug->ChangeStatusSystem(true);
        EXPECT_TRUE(DebugSystem::enableDebug);
        EXPECT_EQ(DebugSystem::EnableCheat(), 1);
    }
    {
        TestRuntime t;
        t.runtime.SetDataFolder(data.path());
        DebugSystem* debug = AddDebugSystem(t);
        EXPECT_TRUE(DebugSystem::enableDebug) << "the stored mode survives a restart";
        debug->ChangeStatusSystem(false);
        LogCapture logs;
        DebugSystem::Log("silent");
        EXPECT_TRUE(logs.lines.empty());
    }
    // No DebugSystem is added this time: EnableCheat reads the stored 0 without an instance.
    TestRuntime t;
    t.runtime.SetDataFolder(data.path());
    EXPECT_EQ(DebugSystem::EnableCheat(), 0);
}

TEST(DebugSystem, EveryRuntimeStartsWithTheGateOpenAndNoInstance) {
    {
        // With nothing stored, creation closes the gate, which gives the second runtime something
        // to undo.
        TestRuntime t;
        AddDebugSystem(t);
        ASSERT_FALSE(DebugSystem::enableDebug);
    }
    TestRuntime t;
    EXPECT_TRUE(DebugSystem::enableDebug);
    EXPECT_FALSE(DebugSystem::Instance());
}

TEST(DebugSystem, InstanceIsEmptyOnceDestroyed) {
    TestRuntime t;
    DebugSystem* debug = AddDebugSystem(t);
    ASSERT_TRUE(DebugSystem::Instance());
    t.scene().Destroy(&debug->gameObject());
    // Checked before and after the step, because the instance must be empty right after Destroy
    // and not only once the frame has run.
    EXPECT_FALSE(DebugSystem::Instance());
    t.Step();
    EXPECT_FALSE(DebugSystem::Instance());
}
