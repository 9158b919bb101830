#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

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
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.position(), {10, 2, 0});
    ExpectNear(child.right(), {0, 1, 0});
    ExpectNear(child.lossyScale(), {2, 2, 1});
    ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});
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
    kept.SetParent(&parent, true);
    ExpectNear(kept.position(), {1, 1, 0});
    ExpectNear(kept.lossyScale(), {1, 1, 1});
    Transform& moved = t.scene().CreateGameObject("moved")->transform();
    moved.SetPosition({1, 1, 0});
    moved.SetParent(&parent, false);
    ExpectNear(moved.localPosition(), {1, 1, 0});
    ExpectNear(moved.position(), {7, 7, 0});
}

TEST(Transform, RefusesLoops) {
    TestRuntime t;
    Transform& a = t.scene().CreateGameObject("a")->transform();
    Transform& b = t.scene().CreateGameObject("b", &a.gameObject())->transform();
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST(Transform, EulerAnglesRoundTrip) {
    struct Case {
        glm::vec3 degrees;
    };
    const Case cases[] = {{{0, 0, 0}}, {{0, 0, 90}}, {{0, 0, 270}}, {{30, 0, 0}}, {{0, 45, 0}}, {{10, 20, 30}}};
    for (const auto& c : cases) {
        glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(c.degrees));
        ExpectNear(back, c.degrees);
    }
    ExpectNear(Transform::QuatToEuler(Transform::EulerToQuat({0, 0, -90})), {0, 0, 270});
}

TEST(Transform, MirroredScaleFlipsRight) {
    TestRuntime t;
    Transform& mirrored = t.scene().CreateGameObject("m")->transform();
    mirrored.SetLocalScale({-1, 1, 1});
    ExpectNear(mirrored.TransformPoint({1, 0, 0}), {-1, 0, 0});
}
