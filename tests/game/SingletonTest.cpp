/*
 * Checks which manager Instance() hands out as managers are added, disabled and destroyed. Each
 * row of a table builds a scene in its own runtime and returns the manager to expect, and one loop
 * asks for it twice and counts the errors logged. The rule behind the rows: the latest manager
 * wins, and once it is destroyed the scene is searched for one that is active and enabled.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Scripts/Common/Singleton.h"
#include "support/TestRuntime.h"

using engine::GameObject;
using engine::Scene;
using testing_support::LogCapture;
using testing_support::TestRuntime;

namespace {

class TestManager : public Singleton<TestManager> {
public:
    bool ownAwakeRan = false;

protected:
    void Awake() override {
        // Hands on to the base hook, so this override adds to it instead of replacing it.
        Singleton::Awake();
        ownAwakeRan = true;
    }
};

// Singleton<OtherManager> is a class of its own, so it shares no static state with
// Singleton<TestManager>.
class OtherManager : public Singleton<OtherManager> {};

TestManager* AddManager(Scene& scene, bool active = true) {
    GameObject* object = scene.CreateGameObject("Manager");
    // Set before the component is added, so an inactive manager never sits on an active object.
    object->SetActive(active);
    return object->AddComponent<TestManager>();
}

struct Scenario {
    const char* name;
    // Builds the scene and returns the manager Instance() should give (nullptr for none).
    std::function<TestManager*(TestRuntime&)> arrange;
};

const Scenario kScenarios[] = {
    {"one manager", [](TestRuntime& t) { return AddManager(t.scene()); }},
    {"a later manager takes over",
     [](TestRuntime& t) {
         AddManager(t.scene());
         return AddManager(t.scene());
     }},
    {"destroyed manager: the scene is searched for another",
     [](TestRuntime& t) {
         TestManager* first = AddManager(t.scene());
         TestManager* second = AddManager(t.scene());
         // No frame is stepped afterwards, so the destroyed manager must stop counting at once.
         t.scene().Destroy(&second->gameObject());
         return first;
     }},
    {"destroyed manager, only an inactive one left",
     [](TestRuntime& t) -> TestManager* {
         // Added first, so that the active manager is the latest one when it is destroyed.
         AddManager(t.scene(), false);
         TestManager* registered = AddManager(t.scene());
         t.scene().Destroy(&registered->gameObject());
         t.Step();
         return nullptr;
     }},
    {"disabled component is not found",
     [](TestRuntime& t) -> TestManager* {
         TestManager* disabled = AddManager(t.scene());
         disabled->SetEnabled(false);
         TestManager* registered = AddManager(t.scene());
         // Destroys the component alone; its object stays in the scene.
         t.scene().Destroy(registered);
         return nullptr;
     }},
    {"no manager at all", [](TestRuntime&) -> TestManager* { return nullptr; }},
    {"a manager of another kind does not count",
     [](TestRuntime& t) -> TestManager* {
         t.scene().CreateGameObject("Other")->AddComponent<OtherManager>();
         return nullptr;
     }},
};

}  // namespace

TEST(Singleton, InstanceScenarios) {
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        TestRuntime t;
        TestManager* expected = scenario.arrange(t);
        // Created after the scene is built, so only lines from the two Instance() calls are
        // counted.
        LogCapture log;
        EXPECT_EQ(TestManager::Instance(), expected);
        EXPECT_EQ(TestManager::Instance(), expected);
        // Logged on every failing call, and only then.
        EXPECT_EQ(log.Count("Instance doesn't exist"), expected ? 0 : 2);
        EXPECT_EQ(log.lines.size(), expected ? 0u : 2u);
        for (const auto& line : log.lines) EXPECT_EQ(line.level, engine::LogLevel::Error);
    }
}

TEST(Singleton, AnOverridingCreationHookStillRegisters) {
    TestRuntime t;
    TestManager* manager = AddManager(t.scene());
    EXPECT_TRUE(manager->ownAwakeRan);
    EXPECT_EQ(TestManager::Instance(), manager);
}

TEST(Singleton, ManagerFoundBySearchIsKept) {
    TestRuntime t;
    TestManager* first = AddManager(t.scene());
    TestManager* second = AddManager(t.scene());
    // The second manager had taken over, so the next Instance() call has to search.
    t.scene().Destroy(second);
    EXPECT_EQ(TestManager::Instance(), first);
    // Still the kept one after it is disabled: only a destroyed manager counts as missing.
    first->SetEnabled(false);
    // A new search would pass over a disabled manager, as the scenario above shows, so this answer
    // can only be the kept one.
    EXPECT_EQ(TestManager::Instance(), first);
}
