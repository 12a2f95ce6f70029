/*
 * Checks how scene objects are destroyed, copied, activated and found, and at the end how a look
 * direction becomes a rotation. Destroy marks a subtree, and FlushDestroyed later tears it down
 * from the leaves up, ending each object's lifetime last. Instantiate copies a subtree, possibly
 * from another scene, and attaches its components once the copy is complete. JournalComponent and
 * WatchLifetime write callbacks and lifetime ends into a shared journal, whose order the tests
 * compare. Fixtures clear the journal after setting up, since adding components writes to it as
 * well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneTestComponents.h"

namespace cf {
namespace {

using testing::JournalComponent;
using testing::RuntimeOnlyComponent;
using Journal = std::vector<std::string>;

// Notes in `journal` when the object's lifetime ends.
void WatchLifetime(SceneObject& object, Journal& journal) {
    // The name is copied, so the entry can be written without reading an object that is being torn
    // down. The journal is held by reference and must outlive the object.
    Disposable([&journal, name = object.Name()] { journal.push_back(name + ":lifetime"); }).AddTo(object.GetLifetime());
}

struct DestructionFixture : ::testing::Test {
    Journal journal;  // outlives the scene, whose teardown writes to it
    Scene scene;
    SceneObject& root = scene.CreateObject("root");
    SceneObject& child = scene.CreateObject("child", &root);
    SceneObject& leaf = scene.CreateObject("leaf", &child);

    DestructionFixture() {
        for (SceneObject* object : {&root, &child, &leaf}) {
            object->AddComponent<JournalComponent>(journal);
            WatchLifetime(*object, journal);
        }
        // Drops the attach and enable entries, leaving just those of the teardown.
        journal.clear();
    }
};

TEST_F(DestructionFixture, DestroyOnlyMarksUntilTheFlush) {
    // The handle is tied to the object's lifetime and gives null once that has ended, so it can be
    // asked after the flush, when the reference child may no longer be used.
    Handle<SceneObject> childHandle(&child, child.GetLifetime());
    // Marks the child and the leaf below it, but not the root above. Lookups by name skip marked
    // objects at once, while memory, handles and lifetimes stay valid until the flush.
    child.Destroy();

    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_TRUE(leaf.IsDestroyed());
    EXPECT_FALSE(root.IsDestroyed());
    EXPECT_TRUE(child.GetLifetime().IsAlive());
    EXPECT_EQ(childHandle.Get(), &child);
    leaf.SetLocalPosition({1, 2, 3});  // still usable
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(scene.Find("child"), nullptr);

    scene.FlushDestroyed();
    EXPECT_EQ(childHandle.Get(), nullptr);
    // The flush also takes the child out of its parent's list, so the surviving root keeps no
    // dangling entry.
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_TRUE(root.GetLifetime().IsAlive());
}

TEST_F(DestructionFixture, ChildrenGoFirstAndEachObjectHearsOnDestroyBeforeItsLifetimeEnds) {
    root.Destroy();
    scene.FlushDestroyed();
    // Each object finishes its three steps before its parent starts, so a component can still
    // reach its ancestors in OnDestroy.
    EXPECT_EQ(journal, (Journal{"leaf:disable", "leaf:destroy", "leaf:lifetime", "child:disable", "child:destroy",
                                "child:lifetime", "root:disable", "root:destroy", "root:lifetime"}));
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(DestructionFixture, MarkingTwiceOrAlsoAnAncestorDestroysOnce) {
    leaf.Destroy();
    leaf.Destroy();
    // Marks the leaf a third time, now through its ancestor. One teardown must follow, and the
    // second flush must find nothing left to do.
    root.Destroy();
    scene.FlushDestroyed();
    scene.FlushDestroyed();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "leaf:destroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "root:lifetime"), 1);
}

TEST(SceneDestruction, ObjectsMarkedDuringTheFlushGoInTheSameFlush) {
    struct DestroysOther : Component {
        explicit DestroysOther(SceneObject& other) : Other(&other) {}
        // Called in the middle of the flush, so the other object is marked after the flush has
        // begun. The flush has to go on until no marked object remains, not just work through
        // those it started with.
        void OnDestroy() override { Other->Destroy(); }
        std::unique_ptr<Component> Clone() const override { return nullptr; }
        SceneObject* Other;
    };
    Scene scene;
    SceneObject& second = scene.CreateObject("second");
    SceneObject& first = scene.CreateObject("first");
    first.AddComponent<DestroysOther>(second);
    Handle<SceneObject> secondHandle(&second, second.GetLifetime());

    first.Destroy();
    scene.FlushDestroyed();
    EXPECT_EQ(secondHandle.Get(), nullptr);
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST(SceneDestruction, NothingCanBeHungUnderAnObjectBeingTornDown) {
    struct AdoptsOnDestroy : Component {
        // Keeps the address of the test's pointer, so the test can still find the new object after
        // this component is gone.
        explicit AdoptsOnDestroy(SceneObject*& made) : Made(&made) {}
        // Asks for a child under an object that is already being torn down. Hanging it there would
        // destroy it along with its parent or leave it with a dangling one.
        void OnDestroy() override { *Made = &Owner().GetScene().CreateObject("late", &Owner()); }
        std::unique_ptr<Component> Clone() const override { return nullptr; }
        SceneObject** Made;
    };
    Scene scene;
    SceneObject* made = nullptr;
    SceneObject& doomed = scene.CreateObject("doomed");
    doomed.AddComponent<AdoptsOnDestroy>(made);
    doomed.Destroy();
    scene.FlushDestroyed();
    // The doomed object is gone and the new one stands as a root in its place. The assertion also
    // guards the GetRoot(0) below.
    ASSERT_EQ(scene.RootCount(), 1u);
    EXPECT_EQ(&scene.GetRoot(0), made);
    EXPECT_EQ(made->Name(), "late");
}

TEST(SceneDestruction, UnloadKeepsOnlyObjectsMarkedToSurvive) {
    Scene scene;
    SceneObject& level = scene.CreateObject("level");
    SceneObject& service = scene.CreateObject("service", &level);
    service.SetLocalPosition({1, 0, 0});
    level.SetLocalPosition({5, 0, 0});
    // Marks an object whose parent is not marked, so surviving the unload means leaving that
    // parent.
    service.DontDestroyOnLoad();
    SceneObject& keptRoot = scene.CreateObject("keptRoot");
    keptRoot.DontDestroyOnLoad();
    Handle<SceneObject> levelHandle(&level, level.GetLifetime());

    scene.UnloadAll();
    EXPECT_EQ(levelHandle.Get(), nullptr);
    // The service has become a root beside keptRoot. It keeps its world position: 5 from the level
    // plus its own 1 gives 6.
    ASSERT_EQ(scene.RootCount(), 2u);
    EXPECT_EQ(scene.Find("service"), &service);
    EXPECT_EQ(service.Position(), glm::vec3(6, 0, 0));
    EXPECT_EQ(scene.Find("keptRoot"), &keptRoot);
}

TEST(SceneDestruction, DestroyingTheSceneEndsEveryLifetime) {
    Journal journal;
    auto scene = std::make_unique<Scene>();
    SceneObject& kept = scene->CreateObject("kept");
    // Surviving an unload does not mean surviving the scene: destroying the scene ends this
    // lifetime too, again with the child before its parent.
    kept.DontDestroyOnLoad();
    WatchLifetime(kept, journal);
    WatchLifetime(scene->CreateObject("child", &kept), journal);
    scene.reset();
    EXPECT_EQ(journal, (Journal{"child:lifetime", "kept:lifetime"}));
}

struct TemplateFixture : ::testing::Test {
    Journal journal;
    // Templates live in a scene of their own, so copying also has to carry the subtree into
    // another scene.
    Scene library;
    Scene scene;
    SceneObject& templ = library.CreateObject("unit");
    SceneObject& body = library.CreateObject("body", &templ);
    SceneObject& face = library.CreateObject("face", &body);

    TemplateFixture() {
        templ.SetLocalScale(glm::vec3(2));
        body.SetLocalPosition({0, 1, 0});
        // An inactive object, to show that a copy keeps the flag.
        face.SetActive(false);
        body.AddComponent<JournalComponent>(journal, 7);
        body.AddComponent<RuntimeOnlyComponent>();
        journal.clear();
    }
};

TEST_F(TemplateFixture, InstantiateCopiesTheWholeSubtree) {
    SceneObject& holder = scene.CreateObject("holder");
    holder.SetLocalPosition({10, 0, 0});
    SceneObject& copy = scene.Instantiate(templ, &holder);

    EXPECT_EQ(copy.Parent(), &holder);
    EXPECT_EQ(&copy.GetScene(), &scene);
    ASSERT_EQ(copy.ChildCount(), 1u);
    SceneObject& copiedBody = copy.GetChild(0);
    ASSERT_EQ(copiedBody.ChildCount(), 1u);
    SceneObject& copiedFace = copiedBody.GetChild(0);
    EXPECT_EQ(copiedBody.Name(), "body");
    EXPECT_FALSE(copiedFace.ActiveSelf());
    EXPECT_EQ(copy.LocalScale(), glm::vec3(2));
    // The copy has the template's scale of 2 and stands at the holder's (10, 0, 0), so the body's
    // local height of 1 becomes 2.
    EXPECT_EQ(copiedBody.Position(), glm::vec3(10, 2, 0));

    auto* component = copiedBody.GetComponent<JournalComponent>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->Value, 7);
    EXPECT_EQ(&component->Owner(), &copiedBody);
    // A component may opt out of copying; the copy then simply lacks it.
    EXPECT_EQ(copiedBody.GetComponent<RuntimeOnlyComponent>(), nullptr);
    // The cloned component writes to the same journal. One attach and one enable show that the
    // copy was set up once and that the template's component was not called again.
    EXPECT_EQ(journal, (Journal{"body:attach", "body:enable"}));
}

TEST_F(TemplateFixture, ACopyIsIndependentOfItsTemplate) {
    SceneObject& copy = scene.Instantiate(templ);
    copy.GetChild(0).GetComponent<JournalComponent>()->Value = 1;
    copy.GetChild(0).SetLocalPosition({5, 5, 5});
    copy.GetChild(0).GetChild(0).SetActive(true);
    copy.SetName("renamed");

    EXPECT_EQ(body.GetComponent<JournalComponent>()->Value, 7);
    EXPECT_EQ(body.LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_FALSE(face.ActiveSelf());
    EXPECT_EQ(templ.Name(), "unit");

    // Destroying the template shows that the copy holds no pointers into it.
    templ.Destroy();
    library.FlushDestroyed();
    EXPECT_EQ(copy.GetChild(0).GetComponent<JournalComponent>()->Value, 1);
}

TEST_F(TemplateFixture, CopyingATemplateIntoItsOwnSubtreeCopiesItOnce) {
    // The target lies inside the subtree being copied. The copy must not pick itself up as a child
    // of face, or copying would go on without end.
    SceneObject& copy = library.Instantiate(templ, &face);
    EXPECT_EQ(copy.Parent(), &face);
    // Goes from the copied unit to its body and then its face, which has no children, although the
    // original face now has the copy.
    EXPECT_EQ(copy.GetChild(0).GetChild(0).ChildCount(), 0u);
    EXPECT_EQ(face.ChildCount(), 1u);
}

TEST_F(TemplateFixture, ComponentsOfACopySeeTheWholeCopyWhenAttached) {
    struct FindsChild : Component {
        // Looks downwards during attachment, which works only if the children and their components
        // are in place before the first OnAttach call.
        void OnAttach() override { Found = Owner().GetComponentInChildren<JournalComponent>(); }
        // Makes a blank component and leaves Found null, so the pointer checked below can only
        // come from the copy's own OnAttach, not from the template.
        std::unique_ptr<Component> Clone() const override { return std::make_unique<FindsChild>(); }
        JournalComponent* Found = nullptr;
    };
    templ.AddComponent<FindsChild>();
    SceneObject& copy = scene.Instantiate(templ);
    EXPECT_EQ(copy.GetComponent<FindsChild>()->Found, copy.GetChild(0).GetComponent<JournalComponent>());
}

TEST(SceneObjectActivity, ActiveInHierarchyFollowsAncestorsAndNotifiesChanges) {
    Journal journal;
    Scene scene;
    SceneObject& root = scene.CreateObject("root");
    SceneObject& child = scene.CreateObject("child", &root);
    SceneObject& off = scene.CreateObject("off", &child);
    // Switched off by itself, so later changes further up do not alter its state and it must hear
    // nothing of them.
    off.SetActive(false);
    child.AddComponent<JournalComponent>(journal);
    off.AddComponent<JournalComponent>(journal);
    journal.clear();

    root.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched by its ancestor, which is how it comes back when the root
    // is switched on again.
    EXPECT_TRUE(child.ActiveSelf());
    root.SetActive(true);
    EXPECT_FALSE(off.ActiveInHierarchy());
    EXPECT_EQ(journal, (Journal{"child:disable", "child:enable"}));

    SceneObject& inactiveHolder = scene.CreateObject("holder");
    inactiveHolder.SetActive(false);
    // Moving under an inactive parent turns the child off just as switching off an ancestor would,
    // and it is notified in the same way.
    child.SetParent(&inactiveHolder);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(journal.back(), "child:disable");
}

TEST(SceneLookup, FindAndFindComponentSkipDestroyedAndInactiveObjects) {
    Journal journal;
    Scene scene;
    // Three objects share the name: an inactive root, a root marked for destruction and a live one
    // below another root. Each lookup has to choose among them.
    SceneObject& hidden = scene.CreateObject("target");
    hidden.AddComponent<JournalComponent>(journal, 1);
    hidden.SetActive(false);
    SceneObject& doomed = scene.CreateObject("target");
    doomed.AddComponent<JournalComponent>(journal, 2);
    doomed.Destroy();
    SceneObject& holder = scene.CreateObject("holder");
    SceneObject& live = scene.CreateObject("target", &holder);
    live.AddComponent<JournalComponent>(journal, 3);

    EXPECT_EQ(scene.Find("target"), &live);
    // Passing true admits inactive objects, and the hidden one comes first in the scene. The
    // marked one is found neither way.
    EXPECT_EQ(scene.Find("target", true), &hidden);
    EXPECT_EQ(scene.FindComponent<JournalComponent>()->Value, 3);
    EXPECT_EQ(scene.FindComponent<JournalComponent>(true)->Value, 1);
    EXPECT_EQ(scene.FindComponent<RuntimeOnlyComponent>(), nullptr);
    EXPECT_EQ(scene.Find("nobody"), nullptr);
}

// A component's lookup on its owner: the first of the type on that object only, itself
// included, never its parent's or its children's.
TEST(SceneLookup, AComponentFindsComponentsOnItsOwnObjectOnly) {
    Journal journal;
    Scene scene;
    SceneObject& object = scene.CreateObject("object");
    SceneObject& child = scene.CreateObject("child", &object);
    auto& first = object.AddComponent<JournalComponent>(journal, 1);
    auto& plain = object.AddComponent<RuntimeOnlyComponent>();
    object.AddComponent<JournalComponent>(journal, 2);
    auto& below = child.AddComponent<JournalComponent>(journal, 3);

    EXPECT_EQ(plain.OwnerComponent<JournalComponent>(), &first);
    EXPECT_EQ(first.OwnerComponent<JournalComponent>(), &first);
    // The base type matches any component, so the first one added is returned.
    EXPECT_EQ(first.OwnerComponent<Component>(), &first);
    EXPECT_EQ(first.OwnerComponent<RuntimeOnlyComponent>(), &plain);
    // The parent object has such a component, but the search does not climb to it.
    EXPECT_EQ(below.OwnerComponent<RuntimeOnlyComponent>(), nullptr);
    EXPECT_EQ(below.OwnerComponent<JournalComponent>(), &below);
}

TEST(SceneActive, ADestroyedSceneIsNoLongerActive) {
    auto scene = std::make_unique<Scene>();
    Scene::SetActive(scene.get());
    EXPECT_EQ(Scene::Active(), scene.get());
    // The active scene is a global pointer, so the scene's end must clear it; otherwise Active
    // would return a dangling address.
    scene.reset();
    EXPECT_EQ(Scene::Active(), nullptr);
}

}  // namespace
}  // namespace cf

#include "engine/scene/Orientation.h"

namespace cf {
namespace {

// Tries directions to the side, backwards, diagonal and sloping down. Some are not of unit length,
// so the result is compared with the normalized direction.
TEST(Orientation, LookRotationTurnsForwardOntoTheDirectionWithUpKept) {
    struct Case {
        glm::vec3 forward;
    };
    for (const Case c : {Case{{1, 0, 0}}, Case{{0, 0, -1}}, Case{{1, 0, 1}}, Case{{0, -1, 1}}}) {
        const glm::quat q = LookRotation(c.forward);
        const glm::vec3 f = q * LOCAL_FORWARD;
        const glm::vec3 expected = glm::normalize(c.forward);
        EXPECT_NEAR(glm::distance(f, expected), 0.0f, 1e-5f);
        // Many rotations take forward onto a given direction and differ by a roll around it. This
        // check and the next rule out roll: up must not point below the horizon, and right must
        // stay horizontal.
        EXPECT_GE((q * WORLD_UP).y, 0.0f);               // never upside down
        EXPECT_NEAR((q * glm::vec3(1, 0, 0)).y, 0.0f, 1e-5f);  // right stays level
    }
    // Facing the camera side (world back) is a half turn about y.
    const glm::quat back = LookRotation({0, 0, -1});
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(back, glm::angleAxis(glm::pi<float>(), WORLD_UP))), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace cf
