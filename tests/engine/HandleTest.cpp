/*
 * Checks when a Handle empties: as soon as its target is destroyed, when the target starts a new
 * life, or when the whole runtime goes. Handles are tested after the target's memory is freed too,
 * so they must not read the target to learn whether it is alive.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {
struct Thing : Component {
    int value = 3;
};
}  // namespace

TEST(Handle, EmptyOnceTargetDestroyedEvenAfterMemoryIsFreed) {
    TestRuntime t;
    GameObject* object = t.scene().CreateGameObject("a");
    Handle<Thing> thing(object->AddComponent<Thing>());
    Handle<GameObject> handle(object);
    ASSERT_TRUE(thing);
    EXPECT_EQ(thing->value, 3);
    t.scene().Destroy(object);
    // The handles are empty right after Destroy, before the step that frees the memory.
    EXPECT_FALSE(thing);
    EXPECT_FALSE(handle);
    t.Step();  // frees the object; the handles must stay safe to test
    EXPECT_EQ(thing.Get(), nullptr);
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST(Handle, NewLifeEmptiesOldHandles) {
    TestRuntime t;
    GameObject* object = t.scene().CreateGameObject("pooled");
    GameObject* child = t.scene().CreateGameObject("child", object);
    Handle<GameObject> old(object);
    Handle<GameObject> oldChild(child);
    Handle<Thing> oldThing(object->AddComponent<Thing>());
    // A new life empties the handles to the object, its child and its component together, though
    // the object stays alive; a handle made afterwards is valid.
    object->StartNewLife();
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldChild);
    EXPECT_FALSE(oldThing);
    EXPECT_TRUE(object->IsAlive());
    EXPECT_TRUE(Handle<GameObject>(object));
}

TEST(Handle, CopiesConversionsAndEquality) {
    TestRuntime t;
    GameObject* object = t.scene().CreateGameObject("a");
    Thing* raw = object->AddComponent<Thing>();
    Handle<Thing> a(raw);
    Handle<Thing> b = a;
    Handle<Component> asBase = a;
    EXPECT_TRUE(a == b);
    // Converting to a base class keeps the same target.
    EXPECT_EQ(asBase.Get(), raw);
    Handle<Thing> moved = std::move(b);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(Handle<Thing>() == Handle<Thing>(nullptr));
    t.scene().Destroy(raw);
    EXPECT_TRUE(a == Handle<Thing>()) << "a dead handle equals an empty one";
}

TEST(Handle, OutlivesRuntime) {
    // Declared outside the block so that it is still there after the runtime is destroyed.
    Handle<GameObject> handle;
    {
        TestRuntime t;
        handle = Handle<GameObject>(t.scene().CreateGameObject("a"));
        EXPECT_TRUE(handle);
    }
    EXPECT_FALSE(handle);
}
