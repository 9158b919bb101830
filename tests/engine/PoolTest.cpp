/*
 * Checks a pool that hands out copies of registered templates and takes them back for reuse, still
 * alive, when they are returned. Each test gets a fresh runtime, a log capture and one pool with
 * two templates; it spawns and returns instances, steps the runtime if time matters, and then
 * looks at active flags, parents, world placement, object counts or error lines. An instance
 * passes through lives: a return ends the current one, and a delayed return counts just for the
 * life in which it was asked for. The later tests cover a limit on how many instances of one
 * template are out at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/pool/PoolDirectory.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestRuntime;

namespace {

// Carries a plain value for tests to change, which shows whether reuse leaves component state
// alone.
struct Marker : Component {
    int value = 0;
};

// Placements pass through parent transforms and back, which rounds, so they are compared within
// this margin and not for equality.
constexpr float kEps = 1e-5f;

class PoolTest : public ::testing::Test {
protected:
    // Declared first because members are initialised in this order and the templates below are
    // registered through it; for the same reason it is destroyed last.
    TestRuntime t;
    LogCapture log;
    // A new bullet is two objects, root and Trail, so it raises the scene's object count by 2,
    // while a new bomb raises it by 1. The child also lets a test check that the end of a life
    // reaches below the root.
    const Template& bullet = t.runtime.resources().Register("Projectiles/Bullet", [](GameObject& root) {
        root.AddComponent<Marker>();
        root.scene().CreateGameObject("Trail", &root);
    });
    const Template& bomb = t.runtime.resources().Register("Projectiles/Bomb", [](GameObject& root) {
        root.AddComponent<Marker>();
    });
    Pool& pool = Pools().Create("Projectile");

    PoolTest() {
        pool.AddTemplate(bullet);
        pool.AddTemplate(bomb);
    }
    // Counts the error lines gathered since the capture began or since a test last cleared
    // log.lines. Loops that expect an exact number on every pass have to clear it first.
    int Errors() const {
        return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(),
                                              [](const LogCapture::Line& l) { return l.level == LogLevel::Error; }));
    }
    // Holds for a return that ended under the pool's own object. An instance returned to some
    // other parent is inactive too, but fails the parent check.
    bool IsWaiting(const GameObject* instance) const {
        return !instance->activeSelf() && instance->transform().parent() == &pool.gameObject()->transform();
    }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

}  // namespace

TEST_F(PoolTest, DirectoryCreatesOnePoolPerNameWithItsOwnObject) {
    // Creating under a name already in use gives back the same pool and logs no error. Find does
    // not create: an unknown name gives null and one log line.
    EXPECT_EQ(&Pools().Create("Projectile"), &pool);
    EXPECT_EQ(Pools().Find("Projectile"), &pool);
    ASSERT_NE(pool.gameObject(), nullptr);
    EXPECT_EQ(pool.gameObject()->name(), "Projectile");
    EXPECT_EQ(Errors(), 0);

    EXPECT_EQ(Pools().Find("PoopManager"), nullptr);
    EXPECT_EQ(log.Count("Pool not found: PoopManager"), 1);
}

TEST_F(PoolTest, SpawnPlacesAFreshOrReusedInstance) {
    GameObject* holder = t.scene().CreateGameObject("Holder");
    // The holder is moved and turned so that world and local values differ. Expected placements
    // are in world space, so {1, 2, 3} must read back unchanged under it although the local
    // position is another.
    holder->transform().SetPosition({5, -2, 0});
    holder->transform().SetEulerAngles({0, 0, 45});
    const glm::quat turned = Transform::EulerToQuat({0, 0, 30});
    struct Case {
        const char* name;
        std::function<GameObject*(Pool&, GameObject* holder)> spawn;
        bool underHolder;
        glm::vec3 position;
        glm::quat rotation;
    };
    // The rows without a placement expect the world origin and no turn, even under the holder.
    const Case cases[] = {
        {"template", [](Pool& p, GameObject*) { return p.Spawn(*p.FindTemplate("Bullet")); }, false, {0, 0, 0}, {1, 0, 0, 0}},
        {"name", [](Pool& p, GameObject*) { return p.Spawn("Bullet"); }, false, {0, 0, 0}, {1, 0, 0, 0}},
        {"name under parent", [](Pool& p, GameObject* h) { return p.Spawn("Bullet", h); }, true, {0, 0, 0}, {1, 0, 0, 0}},
        {"placed", [&](Pool& p, GameObject*) { return p.Spawn("Bullet", {1, 2, 3}, turned); }, false, {1, 2, 3}, turned},
        {"placed under parent", [&](Pool& p, GameObject* h) { return p.Spawn("Bullet", {1, 2, 3}, turned, h); }, true,
         {1, 2, 3}, turned},
    };
    for (bool reuse : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (reuse ? ", reused" : ", fresh"));
            GameObject* waiting = nullptr;
            if (reuse) {
                // Left at {7, 7, 7} with a quarter turn, so a spawn that failed to place a reused
                // instance would show these values instead of the expected ones.
                waiting = pool.Spawn("Bullet", {7, 7, 7}, Transform::EulerToQuat({0, 0, 90}));
                pool.Despawn(waiting);
            }
            GameObject* instance = c.spawn(pool, holder);
            ASSERT_NE(instance, nullptr);
            if (reuse) {
                EXPECT_EQ(instance, waiting);
            }
            EXPECT_TRUE(instance->activeInHierarchy());
            EXPECT_EQ(instance->transform().parent(), c.underHolder ? &holder->transform() : nullptr);
            ExpectNear(instance->transform().position(), c.position);
            // A quaternion and its negation describe the same turn, so the dot product of two
            // equal rotations may be 1 or -1; hence the absolute value.
            EXPECT_NEAR(std::abs(glm::dot(instance->transform().rotation(), c.rotation)), 1.0f, kEps);
            // Keep it out, so the next case starts with no waiting instance.
        }
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolTest, SpawnWithoutReturnGivesDistinctInstances) {
    GameObject* first = pool.Spawn(bullet);
    // Nothing has been returned, so there is nothing to reuse and the pool has to make another
    // object.
    GameObject* second = pool.Spawn(bullet);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
}

// Reuse sets placement, parent and active flag, but scale and component values come back as they
// were left. Code that needs a fresh start has to reset them itself.
TEST_F(PoolTest, SpawnAfterReturnReusesTheInstanceInItsReturnedState) {
    GameObject* first = pool.Spawn(bullet);
    first->transform().SetLocalScale({2, 2, 2});
    first->GetComponent<Marker>()->value = 7;
    pool.Despawn(first);
    // Counted after the return, because the waiting bullet is still an object in the scene.
    size_t objects = t.scene().ObjectCount();

    EXPECT_NE(pool.Spawn(bomb), first);  // reuse is per template
    GameObject* again = pool.Spawn(bullet);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->transform().localScale(), glm::vec3(2));
    EXPECT_EQ(again->GetComponent<Marker>()->value, 7);
    EXPECT_EQ(t.scene().ObjectCount(), objects + 1);  // only the bomb was made
}

TEST_F(PoolTest, ReturnWaitsInactiveKeepingItsWorldPlacement) {
    GameObject* holder = t.scene().CreateGameObject("Holder");
    holder->transform().SetPosition({3, 4, 0});
    GameObject* other = t.scene().CreateGameObject("Other");
    other->transform().SetPosition({-10, 0, 0});
    struct Case {
        const char* name;
        GameObject* parent;
    };
    for (const Case& c : {Case{"own object", nullptr}, Case{"given parent", other}}) {
        SCOPED_TRACE(c.name);
        GameObject* instance = pool.Spawn(bullet, holder);
        // Local {1, 1, 0} under the holder at {3, 4, 0} is {4, 5, 0} in the world. That point has
        // to survive the change of parent: under the one at {-10, 0, 0} it becomes local {14, 5,
        // 0}.
        instance->transform().SetLocalPosition({1, 1, 0});
        pool.Despawn(instance, c.parent);
        EXPECT_FALSE(instance->activeSelf());
        GameObject* expectedParent = c.parent ? c.parent : pool.gameObject();
        EXPECT_EQ(instance->transform().parent(), &expectedParent->transform());
        ExpectNear(instance->transform().position(), {4, 5, 0});
        EXPECT_TRUE(instance->IsAlive());
    }
}

// The object stays alive for reuse, so the return itself has to end the handles to the root, its
// component and its child. Otherwise a handle kept from one life would reach into the next.
TEST_F(PoolTest, ReturnEndsEveryHandleOfTheFinishedLife) {
    GameObject* instance = pool.Spawn(bullet);
    Handle<GameObject> object(instance);
    Handle<Marker> marker(instance->GetComponent<Marker>());
    Handle<GameObject> child(&instance->transform().GetChild(0)->gameObject());
    pool.Despawn(instance);
    EXPECT_FALSE(object);
    EXPECT_FALSE(marker);
    EXPECT_FALSE(child);
    EXPECT_TRUE(instance->IsAlive());
}

TEST_F(PoolTest, SecondReturnChangesNothingAndLogsAnError) {
    GameObject* other = t.scene().CreateGameObject("Other");
    for (int framesBetween : {0, 3}) {
        SCOPED_TRACE(framesBetween);
        log.lines.clear();
        GameObject* instance = pool.Spawn(bullet, {2, 0, 0}, glm::quat(1, 0, 0, 0));
        pool.Despawn(instance);
        t.Step(framesBetween);
        // Both forms are refused at the call: the two errors are there before any more time
        // passes, and the given parent is not applied.
        pool.Despawn(instance, other);
        pool.Despawn(instance, 1.0f, other);
        EXPECT_EQ(Errors(), 2);
        EXPECT_TRUE(log.Contains("Bullet"));
        EXPECT_TRUE(IsWaiting(instance));
        ExpectNear(instance->transform().position(), {2, 0, 0});
        // Two seconds outlast the refused delay of 1, so a return queued in spite of the error
        // would show by now as a move to the other parent.
        t.StepSeconds(2);
        EXPECT_TRUE(IsWaiting(instance));

        // In the pool once: the second spawn makes a new instance.
        GameObject* first = pool.Spawn(bullet);
        GameObject* second = pool.Spawn(bullet);
        // On the second pass two instances are waiting, so this holds because the latest one
        // returned goes out first; the second spawn then gets the other one.
        EXPECT_EQ(first, instance);
        EXPECT_NE(second, instance);
        pool.Despawn(first);
        pool.Despawn(second);
    }
}

TEST_F(PoolTest, ReturnOfAnObjectNotSpawnedHereChangesNothing) {
    Pool& otherPool = Pools().Create("PoopManager");
    otherPool.AddTemplate(bomb);
    GameObject* holder = t.scene().CreateGameObject("Holder");
    // The second stranger comes from a template that this pool holds as well, so what counts is
    // which pool spawned an instance, not what it was made from.
    GameObject* strangers[] = {t.scene().CreateGameObject("Loose", holder), otherPool.Spawn(bomb, holder)};
    for (GameObject* stranger : strangers) {
        SCOPED_TRACE(stranger->name());
        log.lines.clear();
        pool.Despawn(stranger);
        pool.Despawn(stranger, 0.5f);
        EXPECT_EQ(Errors(), 2);
        EXPECT_TRUE(stranger->activeSelf());
        EXPECT_EQ(stranger->transform().parent(), &holder->transform());
    }
    // Runs past the refused delay of 0.5 s to show that no return was scheduled for the other
    // pool's instance.
    t.StepSeconds(1);
    EXPECT_TRUE(strangers[1]->activeSelf());
}

TEST_F(PoolTest, UnknownTemplateNameSpawnsNothing) {
    size_t objects = t.scene().ObjectCount();
    // Both forms that take a name give null and log one line each, so a caller has to expect null.
    EXPECT_EQ(pool.Spawn("Laser"), nullptr);
    EXPECT_EQ(pool.Spawn("Laser", {1, 0, 0}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(log.Count("Template not found in pool Projectile: Laser"), 2);
    EXPECT_EQ(t.scene().ObjectCount(), objects);
}

TEST_F(PoolTest, DelayOfZeroOrLessReturnsWithinTheCall) {
    for (float delay : {0.0f, -1.0f}) {
        SCOPED_TRACE(delay);
        GameObject* instance = pool.Spawn(bullet);
        // No frame is stepped afterwards, so a return put off until the next frame would fail the
        // check.
        pool.Despawn(instance, delay);
        EXPECT_TRUE(IsWaiting(instance));
    }
}

TEST_F(PoolTest, DelayedReturnCountsScaledGameTime) {
    struct Case {
        float timeScale;
        float delay;
        int framesToReturn;  // of 1/64 s real time
    };
    // The frame count is delay * 64 / timeScale: 3 s at scale 1 takes 192 frames, 1 s at 0.5 takes
    // 128 and 1 s at 2 takes 32. The game time per frame, 1/64, 1/128 or 1/32 s, is exact in
    // binary, so the very frame can be demanded.
    for (const Case& c : {Case{1, 3, 192}, Case{0.5f, 1, 128}, Case{2, 1, 32}}) {
        SCOPED_TRACE(c.timeScale);
        Time::SetTimeScale(c.timeScale);
        GameObject* instance = pool.Spawn(bullet);
        pool.Despawn(instance, c.delay);
        // Stops one frame short, where a return that came early would already show.
        t.Step(c.framesToReturn - 1);
        EXPECT_TRUE(instance->activeSelf());
        t.Step();
        EXPECT_TRUE(IsWaiting(instance));
    }
}

TEST_F(PoolTest, DelayedReturnStandsStillAtTimeScaleZero) {
    GameObject* instance = pool.Spawn(bullet);
    pool.Despawn(instance, 0.5f);
    Time::SetTimeScale(0);
    // Five real seconds add no game time, so the whole 0.5 s is still to run once the scale is 1
    // again.
    t.StepSeconds(5);
    EXPECT_TRUE(instance->activeSelf());
    Time::SetTimeScale(1);
    t.StepSeconds(0.5f);
    EXPECT_TRUE(IsWaiting(instance));
}

TEST_F(PoolTest, DelayedReturnUnderAParentFallsBackToThePoolWhenTheParentIsGone) {
    GameObject* parent = t.scene().CreateGameObject("Parent");
    GameObject* kept = pool.Spawn(bullet);
    GameObject* orphan = pool.Spawn(bullet);
    pool.Despawn(kept, 0.5f, parent);
    // This parent is destroyed before the delay ends, so whether it still exists has to be decided
    // when the return happens, not when it is asked for.
    pool.Despawn(orphan, 0.5f, t.scene().CreateGameObject("Doomed"));
    t.scene().Destroy(t.scene().Find("Doomed"));
    t.StepSeconds(0.5f);
    EXPECT_EQ(kept->transform().parent(), &parent->transform());
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_TRUE(IsWaiting(orphan));
    EXPECT_TRUE(orphan->IsAlive());
}

TEST_F(PoolTest, DelayedReturnIsDroppedWhenTheInstanceCameBackMeanwhile) {
    GameObject* holder = t.scene().CreateGameObject("Holder");
    GameObject* instance = pool.Spawn(bullet);
    // Due at 1 s. The instance goes back and out again at 0.5 s and the run continues to 1.5 s, so
    // the due time falls inside the next life. A return tied to the object and not to its life
    // would end that one early.
    pool.Despawn(instance, 1.0f);
    t.StepSeconds(0.5f);
    pool.Despawn(instance);
    // Its next life starts before the old delay runs out, and must be left alone.
    ASSERT_EQ(pool.Spawn(bullet, holder), instance);
    t.StepSeconds(1);
    EXPECT_TRUE(instance->activeSelf());
    EXPECT_EQ(instance->transform().parent(), &holder->transform());
    // Dropping the outdated return is an ordinary event, so it logs no error.
    EXPECT_EQ(Errors(), 0);
    pool.Despawn(instance);  // still out, so this return is accepted
    EXPECT_TRUE(IsWaiting(instance));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolTest, DestroyedInstancesAreIgnored) {
    // Covers the three states in which an instance may be destroyed from outside the pool: out,
    // out with a return pending, and waiting inside.
    GameObject* out = pool.Spawn(bullet);
    GameObject* scheduled = pool.Spawn(bullet);
    GameObject* waiting = pool.Spawn(bullet);
    pool.Despawn(waiting);
    pool.Despawn(scheduled, 0.25f);
    t.scene().Destroy(out);
    t.scene().Destroy(scheduled);
    t.scene().Destroy(waiting);
    // Returning a destroyed instance logs no error, unlike a second return or the return of a
    // stranger.
    pool.Despawn(out);
    EXPECT_EQ(Errors(), 0);
    t.StepSeconds(0.5f);
    EXPECT_EQ(t.scene().ObjectCount(), 1u);  // the pool's own object

    // The destroyed bullet that was waiting must not be handed out, so this spawn has to make a
    // new one.
    GameObject* fresh = pool.Spawn(bullet);
    EXPECT_TRUE(fresh->IsAlive());
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(t.scene().ObjectCount(), 3u);  // with its child
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolTest, ClearForgetsEveryPool) {
    // After this the name is unknown again, and a lookup gives null as it does for a name that was
    // not created.
    Pools().Clear();
    EXPECT_EQ(Pools().Find("Projectile"), nullptr);
}

TEST_F(PoolTest, InstanceParkedUnderAnotherKeepsItsOwnLife) {
    Pool& effects = Pools().Create("PoopManager");
    const Template& blood = t.runtime.resources().Register("Fx/Fx_Blood", [](GameObject&) {});
    effects.AddTemplate(blood);
    GameObject* enemy = pool.Spawn(bullet);
    // The effect hangs under the enemy like a child of its own, but belongs to another pool.
    GameObject* effect = effects.Spawn(blood, enemy);
    effects.Despawn(effect, 0.5f, effects.gameObject());
    pool.Despawn(enemy);  // the enemy goes back first, with the effect still under it
    // Ending the enemy's life ends the handles to its own children, yet must stop at an instance
    // of another pool. If the effect's life ended here too, its pending return would be dropped
    // and it would stay stuck under the waiting enemy.
    EXPECT_TRUE(Handle<GameObject>(effect));
    t.StepSeconds(0.5f);
    EXPECT_EQ(effect->transform().parent(), &effects.gameObject()->transform());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolTest, BeyondItsBudgetTheInstanceOutTheLongestIsTakenBackAndHandedOutAgain) {
    // With a budget of 2, the first two bullets fill it and the third spawn takes back the first.
    // That one then counts as the newest, so the fourth spawn takes the second.
    pool.LimitOut(bullet, 2);
    GameObject* holder = t.scene().CreateGameObject("Holder");
    GameObject* oldest = pool.Spawn(bullet);
    Handle<GameObject> oldestLife(oldest);
    pool.Despawn(oldest, 1.0f);  // a return scheduled in that life
    GameObject* second = pool.Spawn(bullet);
    GameObject* other = pool.Spawn(bomb);  // another template: not counted
    size_t objects = t.scene().ObjectCount();

    GameObject* third = pool.Spawn(bullet, glm::vec3(3, 0, 0), glm::quat(1, 0, 0, 0), holder);
    EXPECT_EQ(third, oldest) << "the oldest is reused, not a new object made";
    EXPECT_EQ(t.scene().ObjectCount(), objects);
    EXPECT_FALSE(oldestLife) << "its earlier life has ended";
    EXPECT_TRUE(third->activeSelf());
    EXPECT_EQ(third->transform().parent(), &holder->transform());
    ExpectNear(third->transform().position(), {3, 0, 0});
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(other->activeSelf());

    // The return asked for in the old life was due at 1 s, so 1.5 s is enough to show it does not
    // strike the new one.
    t.StepSeconds(1.5f);
    EXPECT_TRUE(third->activeSelf()) << "the old life's delayed return is dropped";
    EXPECT_EQ(Errors(), 0);

    // The next one beyond the budget ends the next oldest; a return makes room without that.
    EXPECT_EQ(pool.Spawn(bullet), second);
    pool.Despawn(third);
    GameObject* fifth = pool.Spawn(bullet);
    EXPECT_EQ(fifth, third) << "the returned one, waiting in the pool";
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolTest, ABudgetSkipsAnOldestDestroyedWhileOutAndZeroLiftsIt) {
    pool.LimitOut(bullet, 2);
    GameObject* destroyed = pool.Spawn(bullet);
    GameObject* kept = pool.Spawn(bullet);
    t.scene().Destroy(destroyed);
    // Of the two bullets handed out, one is destroyed, so one is out against a budget of 2 and
    // there is room without taking back the one still alive.
    GameObject* next = pool.Spawn(bullet);
    EXPECT_NE(next, kept);
    EXPECT_TRUE(kept->activeSelf()) << "the destroyed one gave up its place";

    pool.LimitOut(bullet, 0);
    // With the limit lifted, five live bullets are out at once and the older two stay untouched.
    for (int i = 0; i < 3; ++i) pool.Spawn(bullet);
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(Errors(), 0);
}

namespace {
// Counts the hooks an instance goes through.
struct Hooks : Component {
    int enabled = 0;
    int disabled = 0;
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};
}  // namespace

// Taken beyond the budget, the oldest goes through its hooks as a return and a spawn would, and
// lands where they would have left it: last among its new parent's children, unless it never
// left the pool's own object.
TEST_F(PoolTest, TheOldestHandedOnBeyondTheBudgetLandsAsAReturnAndASpawnWouldLeaveIt) {
    const Template& spark = t.runtime.resources().Register("Fx/Spark", [](GameObject& root) { root.AddComponent<Hooks>(); });
    pool.AddTemplate(spark);
    // A budget of 1 makes the second spawn in each case take the instance that the first one just
    // handed out.
    pool.LimitOut(spark, 1);
    GameObject* first = t.scene().CreateGameObject("First");
    GameObject* second = t.scene().CreateGameObject("Second");
    struct Case {
        const char* name;
        GameObject* from;
        GameObject* to;
        // Whether the instance ends up behind the sibling made after it. In the last case it
        // starts and ends under the pool's object, where a return would put it anyway, so it keeps
        // its place and the sibling stays last.
        bool last = true;
    };
    const Case cases[] = {
        {"to another parent", first, second},
        {"to the same parent", first, first},
        {"to no parent", first, nullptr},
        {"from no parent to the pool's object", nullptr, pool.gameObject()},
        {"within the pool's object", pool.gameObject(), pool.gameObject(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* oldest = pool.Spawn(spark, glm::vec3(0), glm::quat(1, 0, 0, 0), c.from);
        Handle<GameObject> oldLife(oldest);
        GameObject* sibling = t.scene().CreateGameObject("Sibling", c.to);  // made after it
        auto* hooks = oldest->GetComponent<Hooks>();
        // The same instance serves each case and its counts keep growing, so the check compares
        // with the values from just before the takeover: exactly one more disable and one more
        // enable.
        int enabled = hooks->enabled, disabled = hooks->disabled;

        GameObject* next = pool.Spawn(spark, glm::vec3(4, 0, 0), glm::quat(1, 0, 0, 0), c.to);
        ASSERT_EQ(next, oldest);
        EXPECT_FALSE(oldLife);
        EXPECT_EQ(hooks->disabled, disabled + 1);
        EXPECT_EQ(hooks->enabled, enabled + 1);
        EXPECT_TRUE(next->activeInHierarchy());
        EXPECT_EQ(next->transform().parent(), c.to ? &c.to->transform() : nullptr);
        const auto& siblings = c.to ? c.to->transform().children() : t.scene().roots();
        EXPECT_EQ(siblings.back(), c.last ? &next->transform() : &sibling->transform());
        // Guards against a move that adds the instance to the new list without removing the old
        // entry, which matters when both parents are the same.
        EXPECT_EQ(std::count(siblings.begin(), siblings.end(), &next->transform()), 1);
        ExpectNear(next->transform().position(), {4, 0, 0});
        pool.Despawn(next);
        t.scene().Destroy(sibling);
        t.Step();
    }
    EXPECT_EQ(Errors(), 0);
}
