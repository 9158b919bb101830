/*
 * Pins down when component hooks run and what the scene answers while objects are made, switched,
 * moved and destroyed. Most tests attach Recorders, which append "tag:Hook" to a shared log, then
 * step the runtime and compare the whole log, so a missing, extra or misplaced hook fails alike.
 * The order they rely on is that Awake and OnEnable run at once when a component is added to an
 * active object, a frame runs pending Starts before the Updates, and destroyed things get their
 * last hooks and are freed at the frame's end. The log must outlive the components that write to
 * it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/Runtime.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {

using Calls = std::vector<std::string>;

// Writes each hook it receives to the log under its tag. With no log it stays silent, and onUpdate
// lets a test act from inside the update loop, where the order of changes matters most.
struct Recorder : Component {
    Calls* log = nullptr;
    std::string tag;
    std::function<void(Recorder&)> onUpdate;
    void Say(const std::string& what) {
        if (log) log->push_back(tag + ":" + what);
    }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override {
        Say("Update");
        // Called after the entry is written, so that hooks set off by the callback are logged
        // behind this Update.
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

// The log and tag are set in the initialiser because Awake and OnEnable run before the add
// returns; set afterwards, both entries would be lost. The component keeps the address of the log,
// not a copy.
Recorder* AddRecorder(GameObject* object, Calls& log, std::string tag) {
    return object->AddComponentWith<Recorder>([&](Recorder& r) {
        r.log = &log;
        r.tag = std::move(tag);
    });
}

struct SceneFixture : ::testing::Test {
    Calls log;  // before the runtime: its teardown still reports hooks
    TestRuntime t;
    Scene& scene() { return t.scene(); }
};

}  // namespace

TEST_F(SceneFixture, HooksRunInLifecycleOrder) {
    GameObject* object = scene().CreateGameObject("a");
    AddRecorder(object, log, "a");
    EXPECT_EQ(log, (Calls{"a:Awake", "a:OnEnable"}));
    t.Step(2);
    EXPECT_EQ(log, (Calls{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}));
    log.clear();
    // Destroy marks the object dead at once but leaves its memory in place until the step below,
    // which is why IsAlive can still be asked through the raw pointer.
    scene().Destroy(object);
    EXPECT_FALSE(object->IsAlive());
    EXPECT_TRUE(log.empty()) << "hooks wait for the end of the frame";
    t.Step();
    EXPECT_EQ(log, (Calls{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(SceneFixture, InitialiserRunsBeforeAwake) {
    struct Wired : Component {
        int value = 0;
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    auto* wired = scene().CreateGameObject("w")->AddComponentWith<Wired>([](Wired& w) { w.value = 7; });
    // The value tells the failures apart: -1 would mean that Awake never ran, 0 that it ran before
    // the initialiser.
    EXPECT_EQ(wired->seenInAwake, 7);
}

TEST_F(SceneFixture, DestroyedBeforeFirstFrameNeverStarts) {
    GameObject* object = scene().CreateGameObject("a");
    AddRecorder(object, log, "a");
    scene().Destroy(object);
    t.Step();
    // OnDisable and OnDestroy answer the OnEnable and Awake that did run, even though Start never
    // did.
    EXPECT_EQ(log, (Calls{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(SceneFixture, DestroyDuringUpdateStopsLaterUpdatesThatFrame) {
    GameObject* a = scene().CreateGameObject("a");
    GameObject* b = scene().CreateGameObject("b");
    // a was made first and so updates first. By then b has had its Start, since the Starts of a
    // frame all come before its Updates, but its own Update is still ahead and must be dropped.
    AddRecorder(a, log, "a")->onUpdate = [&](Recorder&) { scene().Destroy(b); };
    AddRecorder(b, log, "b");
    t.Step();
    EXPECT_EQ(log, (Calls{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start", "a:Update",
                        "b:OnDisable", "b:OnDestroy"}));
}

TEST_F(SceneFixture, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject* a = scene().CreateGameObject("a");
    bool added = false;
    AddRecorder(a, log, "a")->onUpdate = [&](Recorder& self) {
        // Without the flag each later Update would add another recorder. The new one wakes at
        // once, but this frame's Starts are already over, so its Start and first Update wait for
        // the next frame.
        if (!added) AddRecorder(&self.gameObject(), log, "late");
        added = true;
    };
    t.Step();
    EXPECT_EQ(log.back(), "late:OnEnable");
    log.clear();
    t.Step();
    EXPECT_EQ(log, (Calls{"late:Start", "a:Update", "late:Update"}));
}

// The update loop visits only components with an Update of their own; those it drops, and those
// that come, go or are switched off and on during the loop, keep the order and the rules above.
TEST_F(SceneFixture, UpdatesKeepCreationOrderAsComponentsComeGoAndPause) {
    struct Silent : Component {
        int starts = 0;
        void Start() override { ++starts; }
    };
    GameObject* object = scene().CreateGameObject("o");
    Silent* silent = object->AddComponent<Silent>();
    Recorder* a = AddRecorder(object, log, "a");
    Recorder* b = AddRecorder(object, log, "b");
    Recorder* c = AddRecorder(object, log, "c");
    int frame = 0;
    // The lambda reads frame by reference, so the loop below picks the change. It runs in the
    // first recorder's Update, with b and c still ahead in the pass; the step taken at frame 0
    // changes nothing and just gets the Starts out of the way.
    a->onUpdate = [&](Recorder&) {
        if (frame == 1) b->SetEnabled(false);
        if (frame == 2) b->SetEnabled(true);
        if (frame == 3) AddRecorder(object, log, "d");
        if (frame == 4) scene().Destroy(c);
    };
    t.Step();
    for (frame = 1; frame <= 5; ++frame) {
        log.clear();
        t.Step();
        SCOPED_TRACE(frame);
        // b, already started, drops out of or rejoins the running pass at its old place in frames
        // 1 and 2. In frame 3 d is only woken; it starts in frame 4 and updates behind c's place,
        // while c, destroyed ahead of its turn, gets no Update, just its last hooks.
        switch (frame) {
            case 1: EXPECT_EQ(log, (Calls{"a:Update", "b:OnDisable", "c:Update"})); break;
            case 2: EXPECT_EQ(log, (Calls{"a:Update", "b:OnEnable", "b:Update", "c:Update"})); break;
            case 3: EXPECT_EQ(log, (Calls{"a:Update", "d:Awake", "d:OnEnable", "b:Update", "c:Update"})); break;
            case 4:
                EXPECT_EQ(log, (Calls{"d:Start", "a:Update", "b:Update", "d:Update", "c:OnDisable", "c:OnDestroy"}));
                break;
            case 5: EXPECT_EQ(log, (Calls{"a:Update", "b:Update", "d:Update"})); break;
        }
    }
    EXPECT_EQ(silent->starts, 1);
}

// Parked objects (started, then switched off, as a pool keeps them) switched on from an Update run
// in that same pass when they were made after the one switching them, and from the next otherwise.
TEST_F(SceneFixture, ObjectsSwitchedOnDuringTheUpdatesRunInThemWhenMadeLater) {
    struct Case {
        const char* name;
        std::function<void(GameObject& early, GameObject& late)> switching;
        Calls thisFrame;
        Calls nextFrame;
    };
    // The switcher is made between the two others, so the pass has gone by the early one and not
    // yet reached the late one. Switching the late one on twice must still give it a single
    // Update, and anything left off must give none.
    const Case cases[] = {
        {"both on", [](GameObject& e, GameObject& l) { e.SetActive(true), l.SetActive(true); },
         {"s:Update", "e:OnEnable", "l:OnEnable", "l:Update"}, {"e:Update", "s:Update", "l:Update"}},
        {"later one on, off and on again",
         [](GameObject&, GameObject& l) { l.SetActive(true), l.SetActive(false), l.SetActive(true); },
         {"s:Update", "l:OnEnable", "l:OnDisable", "l:OnEnable", "l:Update"}, {"s:Update", "l:Update"}},
        {"later one on and off", [](GameObject&, GameObject& l) { l.SetActive(true), l.SetActive(false); },
         {"s:Update", "l:OnEnable", "l:OnDisable"}, {"s:Update"}},
        {"earlier one on and off", [](GameObject& e, GameObject&) { e.SetActive(true), e.SetActive(false); },
         {"s:Update", "e:OnEnable", "e:OnDisable"}, {"s:Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calls caseLog;
        GameObject* early = scene().CreateGameObject("early");
        AddRecorder(early, caseLog, "e");
        GameObject* switcher = scene().CreateGameObject("switcher");
        Recorder* s = AddRecorder(switcher, caseLog, "s");
        GameObject* late = scene().CreateGameObject("late");
        AddRecorder(late, caseLog, "l");
        t.Step(2);  // started and updated, then parked
        // Parked only after their Start has run: an unstarted component would have to wait for the
        // next frame's Starts and could not join the running pass.
        early->SetActive(false);
        late->SetActive(false);
        t.Step();
        bool switched = false;
        s->onUpdate = [&](Recorder&) {
            // exchange returns the old value, so the switching happens in the first Update alone
            // and the second frame shows the settled order.
            if (!std::exchange(switched, true)) c.switching(*early, *late);
        };
        caseLog.clear();
        t.Step();
        EXPECT_EQ(caseLog, c.thisFrame);
        caseLog.clear();
        t.Step();
        EXPECT_EQ(caseLog, c.nextFrame);
        for (GameObject* object : {early, switcher, late}) scene().Destroy(object);
        t.Step();  // their last hooks, while the log lives
    }
}

TEST_F(SceneFixture, ActivationPropagatesThroughChildren) {
    GameObject* parent = scene().CreateGameObject("parent");
    GameObject* child = scene().CreateGameObject("child", parent);
    AddRecorder(child, log, "c");
    log.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // The child is already inactive through its parent, so this changes its own flag and calls no
    // hook. That flag then keeps it off when the parent returns, and the log ends up with one
    // OnDisable and one OnEnable for four switches.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->activeInHierarchy());
    child->SetActive(true);
    EXPECT_EQ(log, (Calls{"c:OnDisable", "c:OnEnable"}));

    t.Step();
    log.clear();
    parent->SetActive(false);
    t.Step();
    EXPECT_EQ(log, (Calls{"c:OnDisable"})) << "no update while inactive";
}

TEST_F(SceneFixture, StartWaitsForFirstActiveFrame) {
    GameObject* object = scene().CreateGameObject("a");
    object->SetActive(false);
    AddRecorder(object, log, "a");
    t.Step(2);
    // Awake does not wait for activity, while OnEnable and Start do. Activation later must not
    // repeat Awake.
    EXPECT_EQ(log, (Calls{"a:Awake"}));
    object->SetActive(true);
    t.Step();
    EXPECT_EQ(log, (Calls{"a:Awake", "a:OnEnable", "a:Start", "a:Update"}));
}

TEST_F(SceneFixture, DestroyTakesChildrenAndFreesAtFrameEnd) {
    GameObject* parent = scene().CreateGameObject("parent");
    GameObject* child = scene().CreateGameObject("child", parent);
    Handle<GameObject> childHandle(child);
    AddRecorder(child, log, "c");
    scene().Destroy(parent);
    // A handle turns false as soon as its object is destroyed, here along with the parent, while
    // the raw pointer stays readable until the step. After that the test may use the handle but
    // not the pointer.
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(child->name(), "child") << "memory lives until the frame ends";
    t.Step();
    EXPECT_EQ(scene().ObjectCount(), 0u);
    EXPECT_FALSE(childHandle);
}

TEST_F(SceneFixture, DelayedDestroyCountsGameTime) {
    Handle<GameObject> object(scene().CreateGameObject("a"));
    scene().Destroy(object.Get(), 0.5f);
    // 31 frames are 31/64 s, just short of the delay; the 32nd reaches 32/64 = 0.5 s exactly.
    t.Step(31);
    EXPECT_TRUE(object);
    t.Step();
    EXPECT_FALSE(object);
}

TEST_F(SceneFixture, ComponentDestroyLeavesObject) {
    GameObject* object = scene().CreateGameObject("a");
    Recorder* recorder = AddRecorder(object, log, "a");
    scene().Destroy(recorder);
    // Lookups skip a destroyed component at once, though it leaves the object's list only at the
    // end of the frame.
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    t.Step();
    EXPECT_TRUE(object->IsAlive());
    EXPECT_TRUE(object->components().empty());
}

TEST_F(SceneFixture, OnDestroyMayDestroyOthers) {
    struct Chain : Component {
        GameObject* next = nullptr;
        void OnDestroy() override {
            // This runs while the scene is already clearing out destroyed objects. The newly
            // destroyed one must be taken in the same frame, as the test steps once and then
            // expects an empty scene.
            if (next) Runtime::Current().scene().Destroy(next);
        }
    };
    GameObject* a = scene().CreateGameObject("a");
    GameObject* b = scene().CreateGameObject("b");
    a->AddComponent<Chain>()->next = b;
    scene().Destroy(a);
    t.Step();
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(SceneFixture, FindSkipsInactiveAndDestroyed) {
    struct Marker : Component {};
    GameObject* first = scene().CreateGameObject("x");
    GameObject* second = scene().CreateGameObject("x");
    first->AddComponent<Marker>();
    second->AddComponent<Marker>();
    EXPECT_EQ(scene().Find("x"), first);
    EXPECT_EQ(scene().FindFirstActive<Marker>(), first->GetComponent<Marker>());
    first->SetActive(false);
    EXPECT_EQ(scene().Find("x"), second);
    EXPECT_EQ(scene().FindFirstActive<Marker>(), second->GetComponent<Marker>());
    scene().Destroy(second);
    // No step in between: a destroyed object is hidden from searches before it is freed.
    EXPECT_EQ(scene().Find("x"), nullptr);
    EXPECT_EQ(scene().FindFirstActive<Marker>(), nullptr);
}

TEST_F(SceneFixture, ChildrenKeepSiblingOrder) {
    GameObject* parent = scene().CreateGameObject("p");
    GameObject* a = scene().CreateGameObject("a", parent);
    GameObject* b = scene().CreateGameObject("b", parent);
    GameObject* c = scene().CreateGameObject("c", parent);
    a->transform().SetAsLastSibling();
    // Moving a to the end turns a, b, c into b, c, a.
    EXPECT_EQ(parent->transform().GetChild(0), &b->transform());
    EXPECT_EQ(parent->transform().GetChild(2), &a->transform());
    EXPECT_EQ(c->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(parent->transform().Find("c"), &c->transform());
    GameObject* deep = scene().CreateGameObject("deep", c);
    EXPECT_EQ(parent->transform().Find("c/deep"), &deep->transform());
}

TEST_F(SceneFixture, GetComponentInChildrenHonoursActivity) {
    struct Marker : Component {};
    GameObject* root = scene().CreateGameObject("r");
    GameObject* hidden = scene().CreateGameObject("h", root);
    Marker* marker = hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    // The flag lets the downward search see inactive objects. The upward search below starts at
    // the object itself and finds its marker without a flag, although the object is off.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
    EXPECT_EQ(hidden->GetComponentInParent<Marker>(), marker);
}

// The type tests are learnt once per class: later objects, and interfaces reached across a second
// base, must get the same answers as the first asking did.
TEST_F(SceneFixture, GetComponentFindsByBaseAndInterfaceEveryTime) {
    struct Shape : Component {};
    struct Circle : Shape {};
    struct Plain : Component {};
    struct Touchable {
        virtual ~Touchable() = default;
        int id = 7;
    };
    struct Button : Touchable, Component {};  // the component is not at the start of the object

    GameObject* plainOnly = scene().CreateGameObject("plain");
    plainOnly->AddComponent<Plain>();
    GameObject* mixed = scene().CreateGameObject("mixed");
    mixed->AddComponent<Plain>();
    Button* button = mixed->AddComponent<Button>();
    Circle* circle = mixed->AddComponent<Circle>();

    // The second round asks the same questions once the answers have been learnt, including the
    // null ones for an object that has just a Plain.
    for (int asking = 0; asking < 2; ++asking) {
        SCOPED_TRACE(asking);
        EXPECT_EQ(plainOnly->GetComponent<Shape>(), nullptr);
        EXPECT_EQ(plainOnly->GetComponent<Touchable>(), nullptr);
        EXPECT_EQ(mixed->GetComponent<Shape>(), circle);
        EXPECT_EQ(mixed->GetComponent<Circle>(), circle);
        EXPECT_EQ(mixed->GetComponent<Button>(), button);
        // Touchable is no relation of Component, so the pointer has to be moved to the other base
        // within Button. Reading id on the next line shows that it landed there; the assertion
        // stops the test before a null is dereferenced.
        ASSERT_EQ(mixed->GetComponent<Touchable>(), static_cast<Touchable*>(button));
        EXPECT_EQ(mixed->GetComponent<Touchable>()->id, 7);
        EXPECT_EQ(mixed->GetComponents<Component>().size(), 3u);
        EXPECT_EQ(scene().FindAll<Shape>(), std::vector<Shape*>{circle});
    }
}

// Frames in which nothing turns on leave the pass over unstarted components out; each way of
// turning one on must still start it on the next frame.
TEST_F(SceneFixture, AComponentTurnedOnAfterQuietFramesStartsOnTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(GameObject& holder, GameObject& object, Recorder& recorder)> hold, release;
    };
    const std::vector<Case> cases = {
        {"object activated", [](GameObject&, GameObject& o, Recorder&) { o.SetActive(false); },
         [](GameObject&, GameObject& o, Recorder&) { o.SetActive(true); }},
        {"component enabled", [](GameObject&, GameObject&, Recorder& r) { r.SetEnabled(false); },
         [](GameObject&, GameObject&, Recorder& r) { r.SetEnabled(true); }},
        {"parent activated", [](GameObject& h, GameObject& o, Recorder&) { h.SetActive(false); o.transform().SetParent(&h.transform()); },
         [](GameObject& h, GameObject&, Recorder&) { h.SetActive(true); }},
        {"moved out of an inactive parent", [](GameObject& h, GameObject& o, Recorder&) { h.SetActive(false); o.transform().SetParent(&h.transform()); },
         [](GameObject&, GameObject& o, Recorder&) { o.transform().SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calls calls;
        GameObject* holder = scene().CreateGameObject("holder");
        GameObject* object = scene().CreateGameObject("object");
        Recorder* recorder = AddRecorder(object, calls, "r");
        // No frame has run since the recorder was added, so it is switched off still unstarted.
        // That is what makes a Start due after the release.
        c.hold(*holder, *object, *recorder);
        t.Step(3);
        calls.clear();
        c.release(*holder, *object, *recorder);
        t.Step();
        EXPECT_EQ(calls, (Calls{"r:OnEnable", "r:Start", "r:Update"}));
        scene().Destroy(holder);
        // In the "parent activated" case the object went with its holder, so this second Destroy
        // meets one already destroyed but not yet freed. The step below then runs the last hooks
        // while calls still exists.
        scene().Destroy(object);
        t.Step();
    }
}

TEST_F(SceneFixture, AComponentTurnedOnByAnEarlierStartStartsOnTheNextFrame) {
    // Despite its name this object is made first, so the pass over Starts goes by it, still
    // inactive, before the other one's Start switches it on.
    GameObject* later = scene().CreateGameObject("later");
    later->SetActive(false);
    GameObject* first = scene().CreateGameObject("first");
    first->SetActive(false);
    AddRecorder(later, log, "later");
    struct Opener : Component {
        GameObject* other = nullptr;
        void Start() override { other->SetActive(true); }
    };
    first->AddComponentWith<Opener>([&](Opener& o) { o.other = later; });
    // Quiet frames, so that the pass over unstarted components has to be brought back by the
    // activation that follows.
    t.Step(3);
    first->SetActive(true);
    log.clear();
    t.Step();
    EXPECT_EQ(log, (Calls{"later:OnEnable"})) << "it lies behind the pass: its Start waits a frame";
    log.clear();
    t.Step();
    EXPECT_EQ(log, (Calls{"later:Start", "later:Update"}));
}

TEST_F(SceneFixture, ReparentingUpdatesActivity) {
    GameObject* off = scene().CreateGameObject("off");
    off->SetActive(false);
    GameObject* child = scene().CreateGameObject("child");
    AddRecorder(child, log, "c");
    log.clear();
    // The child's own flag is never touched: its activity, and with it the hooks, follows from the
    // new parent. With no parent it becomes a root again, placed last.
    child->transform().SetParent(&off->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    child->transform().SetParent(nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(log, (Calls{"c:OnDisable", "c:OnEnable"}));
    EXPECT_EQ(scene().roots().back(), &child->transform());
}
