#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {

struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Say(const std::string& what) {
        if (log) log->push_back(tag + ":" + what);
    }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

Recorder* AddRecorder(GameObject* object, std::vector<std::string>& log, std::string tag) {
    return object->AddComponentWith<Recorder>([&](Recorder& r) {
        r.log = &log;
        r.tag = std::move(tag);
    });
}

}  // namespace

TEST(Scene, LifecycleHooksRunInOrder) {
    TestRuntime t;
    std::vector<std::string> log;
    GameObject* object = t.scene().CreateGameObject("a");
    AddRecorder(object, log, "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    t.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}));
    log.clear();
    t.scene().Destroy(object);
    EXPECT_FALSE(object->IsAlive());
    EXPECT_TRUE(log.empty());
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(t.scene().ObjectCount(), 0u);
}
