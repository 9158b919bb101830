/*
 * Runs the spawn and despawn functions of FactoryObject against a test runtime that holds one
 * pool, one registered template and one parent object. The fixture builds that world afresh for
 * each test, and the tests then check activity, parent, world position and captured log lines.
 * Tables of lambdas put the overloads through the same checks, so an overload that drifts from its
 * siblings fails under its own trace name. Instances go back to the pool and come out again, so
 * several checks depend on what an earlier life of the same object left behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "Scripts/Common/FactoryObject.h"
#include "engine/core/Runtime.h"
#include "support/TestRuntime.h"

using engine::Component;
using engine::GameObject;
using engine::Pools;
using engine::Template;
using engine::Transform;
using testing_support::LogCapture;
using testing_support::TestRuntime;

namespace {

struct Shot : Component {};
struct Unused : Component {};

class FactoryObjectTest : public ::testing::Test {
protected:
    // Must stay above bullet and holder: members are initialised in declaration order, and both of
    // their initialisers use t.
    TestRuntime t;
    LogCapture log;
    const Template& bullet =
        t.runtime.resources().Register("Projectiles/Bullet", [](GameObject& root) { root.AddComponent<Shot>(); });
    GameObject* holder = t.scene().CreateGameObject("Holder");

    // The pool has to exist before a test spawns, because an unknown pool yields null and a log
    // line instead of an instance.
    FactoryObjectTest() {
        Pools().Create(std::string(FactoryObject::Projectile)).AddTemplate(bullet);
        // Away from the origin on purpose, so that a local position under the holder cannot be
        // mistaken for a world position.
        holder->transform().SetPosition({10, 20, 0});
    }
    // Dereferences the result of Find unchecked, which holds because the constructor has already
    // created this pool.
    GameObject* PoolObject() const { return Pools().Find(FactoryObject::Projectile)->gameObject(); }
};

// Each axis may differ by less than 1e-5, which absorbs the rounding of conversions between local
// and world space.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-5f))); }

}  // namespace

TEST_F(FactoryObjectTest, EverySpawnOverloadGivesTheComponentOfAnActiveInstance) {
    const auto P = FactoryObject::Projectile;
    const glm::quat r = Transform::EulerToQuat({0, 0, 60});
    const glm::vec3 at{1, 2, 3};
    struct Case {
        const char* name;
        std::function<Shot*()> spawn;
        // True when the instance should hang under holder, false when it should have no parent at
        // all.
        bool underHolder;
        // Expected world position. The unplaced rows with a parent expect (0, 0, 0) although
        // holder stands at (10, 20, 0), so parenting must not shift the instance.
        glm::vec3 position;
    };
    const Case cases[] = {
        {"template", [&] { return FactoryObject::Spawn<Shot>(P, bullet); }, false, {0, 0, 0}},
        {"name", [&] { return FactoryObject::Spawn<Shot>(P, "Bullet"); }, false, {0, 0, 0}},
        {"template, parent", [&] { return FactoryObject::Spawn<Shot>(P, bullet, holder); }, true, {0, 0, 0}},
        {"name, parent", [&] { return FactoryObject::Spawn<Shot>(P, "Bullet", holder); }, true, {0, 0, 0}},
        {"template, placed", [&] { return FactoryObject::Spawn<Shot>(P, bullet, at, r); }, false, at},
        {"name, placed", [&] { return FactoryObject::Spawn<Shot>(P, "Bullet", at, r); }, false, at},
        {"template, placed, parent", [&] { return FactoryObject::Spawn<Shot>(P, bullet, at, r, holder); }, true, at},
        {"name, placed, parent", [&] { return FactoryObject::Spawn<Shot>(P, "Bullet", at, r, holder); }, true, at},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shot* shot = c.spawn();
        ASSERT_NE(shot, nullptr);
        GameObject& instance = shot->gameObject();
        EXPECT_TRUE(instance.activeInHierarchy());
        EXPECT_EQ(instance.transform().parent(), c.underHolder ? &holder->transform() : nullptr);
        EXPECT_TRUE(Near(instance.transform().position(), c.position));
        // The exact comparison is enough to pick out the placed rows, since their position is a
        // plain copy of at. The other rows must come out unrotated.
        glm::quat expectedRotation = c.position == at ? r : glm::quat(1, 0, 0, 0);
        // A quaternion and its negative describe the same rotation, hence the absolute value. A
        // missing 60 degree turn would give cos(30), about 0.866, and fail.
        EXPECT_NEAR(std::abs(glm::dot(instance.transform().rotation(), expectedRotation)), 1.0f, 1e-5f);
        // Hands the instance back so that it does not stay active while the next row runs.
        FactoryObject::Despawn(P, &instance);
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FactoryObjectTest, SpawnOfAnInstanceWithoutTheComponentGivesNull) {
    // The template adds a Shot and no Unused, so null here means the component is absent. Unlike
    // the set-up faults below, this leaves no log line.
    EXPECT_EQ(FactoryObject::Spawn<Unused>(FactoryObject::Projectile, bullet), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FactoryObjectTest, SetUpFaultsSpawnNothing) {
    struct Case {
        const char* name;
        std::function<Shot*()> spawn;
        const char* error;
    };
    const Case cases[] = {
        {"unknown pool, template", [&] { return FactoryObject::Spawn<Shot>(FactoryObject::ObjectPool, bullet); },
         "Pool not found: Object"},
        {"unknown pool, name", [&] { return FactoryObject::Spawn<Shot>("PoopManager", "Fx_Blood", holder); },
         "Pool not found: PoopManager"},
        {"unknown template name", [&] { return FactoryObject::Spawn<Shot>(FactoryObject::Projectile, "Laser"); },
         "Template not found in pool Projectile: Laser"},
    };
    // Taken once before the rows, so an object left behind by any failed spawn shows up as a
    // higher count.
    size_t objects = t.scene().ObjectCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, lines from an earlier row would still be there when this row's error is
        // counted.
        log.lines.clear();
        EXPECT_EQ(c.spawn(), nullptr);
        EXPECT_EQ(log.Count(c.error), 1);
        EXPECT_EQ(t.scene().ObjectCount(), objects);
    }
}

TEST_F(FactoryObjectTest, EveryDespawnOverloadReturnsTheInstance) {
    const auto P = FactoryObject::Projectile;
    GameObject* other = t.scene().CreateGameObject("Other");
    struct Case {
        const char* name;
        std::function<void(GameObject*)> despawn;
        bool underOther;
        float seconds;  // until it is back
    };
    const Case cases[] = {
        {"now", [&](GameObject* g) { FactoryObject::Despawn(P, g); }, false, 0},
        {"now, parent", [&](GameObject* g) { FactoryObject::Despawn(P, g, other); }, true, 0},
        {"delay 0", [&](GameObject* g) { FactoryObject::Despawn(P, g, 0.0f); }, false, 0},
        {"delay", [&](GameObject* g) { FactoryObject::Despawn(P, g, 0.5f); }, false, 0.5f},
        {"delay, parent", [&](GameObject* g) { FactoryObject::Despawn(P, g, 3.0f, other); }, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& instance = FactoryObject::Spawn<Shot>(P, bullet, holder)->gameObject();
        // Under the holder at (10, 20, 0) this is world (11, 21, 0), the position expected below
        // after the parent has changed. Despawning must therefore keep the world position.
        instance.transform().SetLocalPosition({1, 1, 0});
        c.despawn(&instance);
        if (c.seconds > 0) {
            // Stops one frame short of the delay to show that the instance is still active, and
            // the single step after it must complete the return. The rows with 0 seconds skip this
            // and must be back without any step.
            t.StepSeconds(c.seconds - testing_support::kFrame);
            EXPECT_TRUE(instance.activeSelf());
            t.Step();
        }
        EXPECT_FALSE(instance.activeSelf());
        EXPECT_EQ(instance.transform().parent(), &(c.underOther ? other : PoolObject())->transform());
        EXPECT_TRUE(Near(instance.transform().position(), {11, 21, 0}));
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FactoryObjectTest, PlainDespawnOfAnObjectNotSpawnedLeavesItWhereItIs) {
    GameObject* loose = t.scene().CreateGameObject("Loose", holder);
    FactoryObject::Despawn(FactoryObject::Projectile, loose);
    EXPECT_EQ(loose->transform().parent(), &holder->transform());
    EXPECT_TRUE(loose->activeSelf());
    // The refusal is reported exactly once, and the object keeps both its parent and its active
    // state.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(FactoryObjectTest, StaleDelayedDespawnLeavesTheNextLifeAlone) {
    const auto P = FactoryObject::Projectile;
    Shot* shot = FactoryObject::Spawn<Shot>(P, bullet);
    // Watches the first life. It must turn false on despawn even though the component itself
    // survives and is handed out again.
    engine::Handle<Shot> firstLife(shot);
    FactoryObject::Despawn(P, &shot->gameObject(), 1.0f);
    FactoryObject::Despawn(P, &shot->gameObject());
    EXPECT_FALSE(firstLife);

    Shot* again = FactoryObject::Spawn<Shot>(P, bullet, holder);
    // The rest proves something only if the pool gave back the same object, so a different one
    // stops the test.
    ASSERT_EQ(again, shot);
    // Runs past the 1 second at which the first life's delayed despawn was due. If that request
    // still applied, it would take the second life away from the holder.
    t.StepSeconds(2);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(again->transform().parent(), &holder->transform());
    EXPECT_TRUE(log.lines.empty());
}
