/*
 * Checks the arithmetic and the tree rules of scene object transforms. A local value passes
 * through the parent's scale, then its rotation, then its position to become a world value, and
 * setting a world value runs the same path backwards. World matrices are cached, so a change to an
 * ancestor has to reach the descendants too. The remaining tests cover moving objects between
 * parents and the parents that are refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TransformExpectations.h"

namespace cf {
namespace {

using testing::AboutY;
using testing::ExpectNear;
using testing::ExpectSameRotation;

// A parent at (10, 0, 0), turned 90 degrees about y and scaled by 2: its local +x points
// along world -z.
struct TransformFixture : ::testing::Test {
    // Declared first because the references below are created from it, and the child needs the
    // parent to exist already.
    Scene scene;
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);

    TransformFixture() {
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalRotation(AboutY(90));
        parent.SetLocalScale(glm::vec3(2));
    }
};

TEST_F(TransformFixture, LocalValuesComposeThroughTheParent) {
    child.SetLocalPosition({1, 0, 0});
    // (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and moved by the parent's position to
    // (10, 0, -2).
    ExpectNear(child.Position(), {10, 0, -2});
    // Local +z turns onto world +x: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (12, 0, 0).
    // The inverse below takes the same steps back.
    ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(child.LossyScale(), glm::vec3(2));
}

TEST_F(TransformFixture, SettingTheWorldValuesUnderATurnedScaledParent) {
    child.SetPosition({10, 4, -2});
    // Taking off the parent's position leaves (0, 4, -2), turning back gives (2, 4, 0), and
    // halving gives (1, 2, 0).
    ExpectNear(child.LocalPosition(), {1, 2, 0});
    ExpectNear(child.Position(), {10, 4, -2});

    child.SetRotation(AboutY(30));
    // The parent contributes 90 degrees, so a world angle of 30 needs a local one of -60.
    ExpectSameRotation(child.LocalRotation(), AboutY(-60));
    ExpectSameRotation(child.Rotation(), AboutY(30));
}

TEST_F(TransformFixture, CachedWorldMatricesFollowAnAncestorThatMoves) {
    SceneObject& grandchild = scene.CreateObject("grandchild", &child);
    grandchild.SetLocalPosition({0, 1, 0});
    ExpectNear(grandchild.Position(), {10, 2, 0});  // caches the whole chain

    parent.SetLocalPosition({0, 0, 0});
    // Position was read above and is cached, so this fails if the parent's change does not
    // invalidate matrices two levels down.
    ExpectNear(grandchild.Position(), {0, 2, 0});
    child.SetLocalScale(glm::vec3(3));
    // The local height of 1 is multiplied by the child's 3 and the parent's 2.
    ExpectNear(grandchild.Position(), {0, 6, 0});
}

TEST_F(TransformFixture, ReparentingKeepsTheWorldTransformOrTheLocalOne) {
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalRotation(AboutY(10));
    // Keeping the world transform is the default. The former parent's share moves into the local
    // values: the angle becomes 90 + 10 = 100 degrees and the scale 2.
    child.SetParent(nullptr);
    ExpectNear(child.Position(), {10, 0, -2});
    ExpectSameRotation(child.Rotation(), AboutY(100));
    ExpectNear(child.LocalScale(), glm::vec3(2));
    EXPECT_EQ(child.Parent(), nullptr);

    // Going back with the world transform kept restores the original local position and scale.
    child.SetParent(&parent, true);
    ExpectNear(child.LocalPosition(), {1, 0, 0});
    ExpectNear(child.LocalScale(), glm::vec3(1));

    SceneObject& other = scene.CreateObject("other");
    other.SetLocalPosition({0, 5, 0});
    // With false the local values stay and the object moves in the world: (1, 0, 0) under a parent
    // at (0, 5, 0) lands on (1, 5, 0).
    child.SetParent(&other, false);
    ExpectNear(child.LocalPosition(), {1, 0, 0});
    ExpectNear(child.Position(), {1, 5, 0});
}

TEST_F(TransformFixture, AZeroScaleParentLeavesTheLocalPositionAlone) {
    parent.SetLocalScale(glm::vec3(0));
    child.SetLocalPosition({1, 2, 3});
    // Under a zero scale every local position ends up at the parent, so no local value could give
    // this world position. The call changes nothing instead of storing infinities or NaN.
    child.SetPosition({50, 50, 50});
    ExpectNear(child.LocalPosition(), {1, 2, 3});
}

TEST(SceneObjectHierarchy, ImpossibleParentsAreRefusedWithAMessage) {
    Scene scene, otherScene;
    SceneObject& root = scene.CreateObject("root");
    SceneObject& child = scene.CreateObject("child", &root);
    SceneObject& stranger = otherScene.CreateObject("stranger");

    LogCapture capture;
    // Would make the tree a loop, in which a walk up through the parents has no end.
    root.SetParent(&child);
    EXPECT_TRUE(capture.Contains("'root' cannot move under 'child', which lies below it"));
    child.SetParent(&stranger);
    EXPECT_TRUE(capture.Contains("another scene"));
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_EQ(root.Parent(), nullptr);

    // A parent from another scene is refused on creation too, but the object is still made, as a
    // root of the scene that was asked.
    SceneObject& orphan = scene.CreateObject("orphan", &stranger);
    EXPECT_EQ(orphan.Parent(), nullptr);
    EXPECT_EQ(&orphan.GetScene(), &scene);
}

}  // namespace
}  // namespace cf
