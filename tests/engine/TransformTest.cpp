/*
 * Checks that a Transform's world placement, which is cached, agrees with the local placements of
 * the object and its parents. The early tests compare with values worked out by hand. Later ones
 * read the world values, make a change, and compare the next read with ExpectMatchesLocals(),
 * which recomputes them from the locals; the read has to come first, or there would be no cached
 * value to go stale. The last tests cover watchers, which are told of moves and destruction, and
 * the order of siblings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << actual.x << "," << actual.y << "," << actual.z << " vs " << expected.x << "," << expected.y << ","
        << expected.z;
}
}  // namespace

TEST(Transform, WorldPlacementThroughParents) {
    TestRuntime t;
    Transform& parent = t.scene().CreateGameObject("p")->transform();
    Transform& child = t.scene().CreateGameObject("c", &parent.gameObject())->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    // Scale comes first, then the turn, then the move: (1, 0, 0) becomes (2, 0, 0), then (0, 2,
    // 0), then (10, 2, 0).
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.position(), {10, 2, 0});
    ExpectNear(child.right(), {0, 1, 0});
    ExpectNear(child.lossyScale(), {2, 2, 1});
    ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});
    // Setting a world position runs the same chain backwards: (0, 4, 0) from the parent, turned
    // back to (4, 0, 0), then halved.
    child.SetPosition({10, 4, 0});
    ExpectNear(child.localPosition(), {2, 0, 0});
}

TEST(Transform, SetParentKeepsOrDropsWorldPlacement) {
    TestRuntime t;
    Transform& parent = t.scene().CreateGameObject("p")->transform();
    parent.SetPosition({5, 5, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& kept = t.scene().CreateGameObject("kept")->transform();
    kept.SetPosition({1, 1, 0});
    // Keeping the world placement rewrites the locals: x and y become (1 - 5) / 2 = -2, and the
    // scale becomes 0.5 to cancel the parent's 2.
    kept.SetParent(&parent, true);
    ExpectNear(kept.position(), {1, 1, 0});
    ExpectNear(kept.lossyScale(), {1, 1, 1});
    Transform& moved = t.scene().CreateGameObject("moved")->transform();
    moved.SetPosition({1, 1, 0});
    // Here the locals stay, so the object jumps to 5 + 2 * 1 = 7 on x and y.
    moved.SetParent(&parent, false);
    ExpectNear(moved.localPosition(), {1, 1, 0});
    ExpectNear(moved.position(), {7, 7, 0});
}

TEST(Transform, RefusesLoops) {
    TestRuntime t;
    Transform& a = t.scene().CreateGameObject("a")->transform();
    Transform& b = t.scene().CreateGameObject("b", &a.gameObject())->transform();
    // b is already below a, so this request must change nothing. With a loop of parents, a walk up
    // to the root would never end.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST(Transform, EulerAnglesRoundTrip) {
    struct Case {
        glm::vec3 degrees;
    };
    // Turns about a single axis cannot show the order in which the axes are applied; (10, 20, 30)
    // can.
    const Case cases[] = {{{0, 0, 0}}, {{0, 0, 90}}, {{0, 0, 270}}, {{30, 0, 0}}, {{0, 45, 0}}, {{10, 20, 30}}};
    for (const auto& c : cases) {
        glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(c.degrees));
        ExpectNear(back, c.degrees);
    }
    // A negative angle comes back as its positive equal, so -90 is read as 270.
    ExpectNear(Transform::QuatToEuler(Transform::EulerToQuat({0, 0, -90})), {0, 0, 270});
}

TEST(Transform, MirroredScaleFlipsRight) {
    TestRuntime t;
    Transform& mirrored = t.scene().CreateGameObject("m")->transform();
    mirrored.SetLocalScale({-1, 1, 1});
    ExpectNear(mirrored.TransformPoint({1, 0, 0}), {-1, 0, 0});
}

namespace {
// World placement worked out from the local placements alone, with no cache in the way.
glm::mat4 UncachedWorld(const Transform& t) {
    // The rightmost factor acts first, so a point is scaled, turned, then moved. The parent's
    // matrix goes on the left for the same reason.
    glm::mat4 local = glm::translate(glm::mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                      glm::scale(glm::mat4(1), t.localScale());
    return t.parent() ? UncachedWorld(*t.parent()) * local : local;
}

// Multiplies the scales component by component and ignores turns, as lossyScale() is expected to.
// With uneven scales and turns in between, this differs from the scaling the matrix really
// applies.
glm::vec3 UncachedScale(const Transform& t) {
    return t.parent() ? UncachedScale(*t.parent()) * t.localScale() : t.localScale();
}

// Composes the turns alone, so a mirrored or uneven scale does not alter the direction expected of
// right().
glm::quat UncachedRotation(const Transform& t) {
    return t.parent() ? UncachedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

// Reads every world quantity, so each one is cached before the change under test.
void ReadWorld(const Transform& t) {
    (void)t.position();
    (void)t.rotation();
    (void)t.lossyScale();
    (void)t.localToWorldMatrix();
    (void)t.worldToLocalMatrix();
}

// The position is the matrix's fourth column, where glm keeps the translation. The last check
// inverts the matrix, so no scale on the way to the root may be zero.
void ExpectMatchesLocals(const Transform& t) {
    glm::mat4 world = UncachedWorld(t);
    ExpectNear(t.position(), glm::vec3(world[3]));
    ExpectNear(t.lossyScale(), UncachedScale(t));
    ExpectNear(t.right(), UncachedRotation(t) * glm::vec3(1, 0, 0));
    ExpectNear(t.TransformPoint({1, 2, 3}), glm::vec3(world * glm::vec4(1, 2, 3, 1)));
    ExpectNear(t.InverseTransformPoint({1, 2, 3}), glm::vec3(glm::inverse(world) * glm::vec4(1, 2, 3, 1)));
}
}  // namespace

// A grandparent, a parent and a child in a line, and another root to move things under; the
// child's world placement is read, something changes, and it must be read afresh.
TEST(Transform, WorldPlacementFollowsEveryChangeAfterARead) {
    // Bundles the four transforms so that each case can be a lambda without captures, which
    // converts to the plain function pointer in Case.
    struct Chain {
        Transform& grand;
        Transform& parent;
        Transform& child;
        Transform& other;
    };
    struct Case {
        const char* name;
        void (*change)(Chain&);
    };
    const Case cases[] = {
        {"grandparent moved", [](Chain& c) { c.grand.SetPosition({-3, 4, 1}); }},
        {"parent moved locally", [](Chain& c) { c.parent.SetLocalPosition({0, 2, 0}); }},
        {"parent turned", [](Chain& c) { c.parent.SetEulerAngles({0, 0, 45}); }},
        {"parent turned locally", [](Chain& c) { c.parent.SetLocalRotation(Transform::EulerToQuat({0, 0, 30})); }},
        {"grandparent scaled", [](Chain& c) { c.grand.SetLocalScale({3, 0.5f, 1}); }},
        {"grandparent mirrored", [](Chain& c) { c.grand.SetLocalScale({-1, 1, 1}); }},
        {"child moved in world", [](Chain& c) { c.child.SetPosition({7, 7, 7}); }},
        {"child turned locally", [](Chain& c) { c.child.SetLocalEulerAngles({0, 0, 90}); }},
        {"parent reparented, world kept", [](Chain& c) { c.parent.SetParent(&c.other, true); }},
        {"parent reparented, local kept", [](Chain& c) { c.parent.SetParent(&c.other, false); }},
        {"child made a root", [](Chain& c) { c.child.SetParent(nullptr, false); }},
        {"parent moved under the child's new parent",
         [](Chain& c) {
             // The child must now follow the other root: it stands at (1, 5, 0) after this call
             // and at (1, -9, 0) after the move.
             c.child.SetParent(&c.other, false);
             c.other.SetPosition({0, -9, 0});
         }},
        // The parent is read between two moves of the grandparent; the child, still stale from the
        // first, must see the second as well.
        {"grandparent moved twice, parent read between",
         [](Chain& c) {
             c.grand.SetPosition({1, 1, 0});
             ReadWorld(c.parent);
             // The child sits 4 units above the grandparent, so it belongs at (1, 5, 0) after the
             // first move and at (2, 2, 0) after this one.
             c.grand.SetPosition({2, -2, 0});
         }},
        {"sibling order changed", [](Chain& c) { c.parent.SetAsFirstSibling(); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TestRuntime t;
        Chain c{t.scene().CreateGameObject("g")->transform(), t.scene().CreateGameObject("p")->transform(),
                t.scene().CreateGameObject("c")->transform(), t.scene().CreateGameObject("o")->transform()};
        c.grand.SetPosition({10, 0, 0});
        c.grand.SetEulerAngles({0, 0, 90});
        c.grand.SetLocalScale({2, 2, 1});
        // With the locals kept, the turned and doubled grandparent puts the parent at (10, 2, 0)
        // and the child at (10, 4, 0).
        c.parent.SetParent(&c.grand, false);
        c.parent.SetLocalPosition({1, 0, 0});
        c.child.SetParent(&c.parent, false);
        c.child.SetLocalPosition({1, 0, 0});
        c.other.SetPosition({0, 5, 0});
        c.other.SetLocalScale({1, 4, 1});
        t.scene().CreateGameObject("sibling", &c.grand.gameObject());
        // Fills the caches that the change has to invalidate. Without these reads a missed update
        // would go unnoticed.
        ReadWorld(c.child);
        ReadWorld(c.other);
        test.change(c);
        for (const Transform* each : {&c.grand, &c.parent, &c.child, &c.other}) ExpectMatchesLocals(*each);
    }
}

TEST(Transform, ReparentingKeepsTheWorldPlacementReadBefore) {
    TestRuntime t;
    Transform& from = t.scene().CreateGameObject("from")->transform();
    Transform& to = t.scene().CreateGameObject("to")->transform();
    Transform& moved = t.scene().CreateGameObject("moved", &from.gameObject())->transform();
    Transform& below = t.scene().CreateGameObject("below", &moved.gameObject())->transform();
    from.SetPosition({4, 0, 0});
    from.SetLocalScale({2, 2, 2});
    to.SetPosition({0, 3, 0});
    to.SetLocalScale({0.5f, 0.5f, 0.5f});
    moved.SetLocalPosition({1, 0, 0});
    below.SetLocalPosition({1, 0, 0});
    // The chain gives 4 + 2 * 1 = 6 for moved and 6 + 2 * 1 = 8 for below.
    ExpectNear(below.position(), {8, 0, 0});
    // To stay at (6, 0, 0) with a world scale of 2, moved needs local position (12, -6, 0) and
    // local scale 4. The locals of below stay as they are, and its world scale is still 0.5 * 4 *
    // 1 = 2.
    moved.SetParent(&to, true);
    ExpectNear(moved.position(), {6, 0, 0});
    ExpectNear(below.position(), {8, 0, 0});
    ExpectNear(below.lossyScale(), {2, 2, 2});
    to.SetPosition({0, 4, 0});
    ExpectNear(below.position(), {8, 1, 0});
}

// A watcher hears of every change that can move the watched transform, whether or not anything
// read its placement in between, and hears once when it is destroyed.
TEST(Transform, WatcherHearsEveryMoveAndTheEnd) {
    struct Recorder : TransformWatcher {
        std::vector<uint32_t> moved, gone;
        void OnMoved(Transform&, uint32_t key) override { moved.push_back(key); }
        void OnGone(Transform&, uint32_t key) override { gone.push_back(key); }
    };
    struct Case {
        const char* name;
        void (*change)(Transform& grand, Transform& parent, Transform& other);
        // The fewest OnMoved() calls accepted, as moves with no read between them may be reported
        // as one. 0 means that none may come.
        size_t atLeast;
    };
    const Case cases[] = {
        {"grandparent moved twice, nothing read", [](Transform& g, Transform&, Transform&) {
             g.SetPosition({1, 0, 0});
             g.SetPosition({2, 0, 0});
         }, 1},
        {"grandparent moved twice, parent read between", [](Transform& g, Transform& p, Transform&) {
             g.SetPosition({1, 0, 0});
             (void)p.position();
             // The parent was read after the first move, so this one must be reported too,
             // although the child itself has not been read since.
             g.SetPosition({2, 0, 0});
         }, 2},
        {"parent scaled", [](Transform&, Transform& p, Transform&) { p.SetLocalScale({2, 2, 1}); }, 1},
        {"parent reparented", [](Transform&, Transform& p, Transform& o) { p.SetParent(&o, false); }, 1},
        {"unrelated object moved", [](Transform&, Transform&, Transform& o) { o.SetPosition({3, 3, 0}); }, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Declared before the runtime and so destroyed after it, which keeps the watcher alive as
        // long as the transform it watches.
        Recorder watcher;
        TestRuntime t;
        Transform& grand = t.scene().CreateGameObject("g")->transform();
        Transform& parent = t.scene().CreateGameObject("p", &grand.gameObject())->transform();
        Transform& child = t.scene().CreateGameObject("c", &parent.gameObject())->transform();
        Transform& other = t.scene().CreateGameObject("o")->transform();
        (void)child.position();
        // The key comes back with each call, so a watcher can tell its transforms apart.
        child.Watch(&watcher, 7);
        test.change(grand, parent, other);
        if (test.atLeast == 0) EXPECT_TRUE(watcher.moved.empty());
        else EXPECT_GE(watcher.moved.size(), test.atLeast);
        for (uint32_t key : watcher.moved) EXPECT_EQ(key, 7u);
        // What the watcher would read now is the placement worked out from scratch.
        ExpectMatchesLocals(child);
        // Destroying the parent takes the child with it, and the watcher must have heard of it by
        // the end of the next step.
        t.scene().Destroy(&parent.gameObject());
        t.Step();
        EXPECT_EQ(watcher.gone, std::vector<uint32_t>{7});
    }
}

TEST(Transform, ARootWatchedAndNeverCleanedHearsEverySet) {
    struct Counter : TransformWatcher {
        int moves = 0;
        void OnMoved(Transform&, uint32_t) override { ++moves; }
        void OnGone(Transform&, uint32_t) override {}
    } watcher;
    TestRuntime t;
    Transform& root = t.scene().CreateGameObject("r")->transform();
    root.Watch(&watcher);
    // Each of the three sets must be heard, even the first, which puts the root where it already
    // stands.
    for (int i = 0; i < 3; ++i) {
        root.SetPosition({float(i), 0, 0});
        (void)root.position();  // a root's position is read without working out its matrix
    }
    EXPECT_EQ(watcher.moves, 3);
    root.Watch(nullptr);
}

// A child that leaves its parent (or a root that gets one) from the front, the middle or the end
// leaves the others in their order.
TEST(Transform, LeavingKeepsTheOtherSiblingsInOrder) {
    for (int leaving = 0; leaving < 5; ++leaving) {
        for (bool roots : {false, true}) {
            SCOPED_TRACE(std::to_string(leaving) + (roots ? " of the roots" : " of the children"));
            TestRuntime t;
            // A null parent makes the five siblings roots, whose order the scene keeps instead of
            // a parent transform.
            GameObject* parent = roots ? nullptr : t.scene().CreateGameObject("parent");
            Transform& elsewhere = t.scene().CreateGameObject("elsewhere")->transform();
            std::vector<Transform*> siblings;
            for (int i = 0; i < 5; ++i)
                siblings.push_back(&t.scene().CreateGameObject(std::to_string(i), parent)->transform());
            std::vector<Transform*> staying = siblings;
            staying.erase(staying.begin() + leaving);
            siblings[leaving]->SetParent(&elsewhere);
            // The scene's own roots (the camera) come before them.
            std::vector<Transform*> left;
            // Filters by the full list of siblings, not by those staying, so a leaver still in its
            // old list would show up and fail the comparison.
            for (Transform* each : parent ? parent->transform().children() : t.scene().roots())
                if (std::find(siblings.begin(), siblings.end(), each) != siblings.end()) left.push_back(each);
            EXPECT_EQ(left, staying);
            // Four children remain, so the last has index 3, down from 4 unless it was the last
            // that left. Roots are not checked, since other roots stand before them and shift the
            // index.
            if (parent) EXPECT_EQ(staying.back()->GetSiblingIndex(), 3);
        }
    }
}
