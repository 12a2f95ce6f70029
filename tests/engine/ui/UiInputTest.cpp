/*
 * Drives buttons with injected mouse and touch events and counts the clicks that result. Events
 * wait in the pump until Frame polls them and passes the pointer state to the canvas, so what is
 * injected between two Frame calls arrives as one frame. The tests cover stacking order, groups,
 * disabled and destroyed elements, fingers, copied templates and handlers that unload the scene.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/CompositeDisposable.h"
#include "engine/platform/EventPump.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"

namespace cf {
namespace {

// Pointer frames injected into the event pump, as bots and scripts do, and the clicks they
// give per button name.
struct PointerFixture : test::CanvasFixture {
    EventPump pump;
    std::map<std::string, int> clicks;
    // Declared after the click counts its handlers write to, so it is destroyed before them.
    CompositeDisposable subscriptions;

    // The handler captures the name by value, because the reference may point to a temporary
    // string made from a literal. A button gets an entry in the map only on its first click, so a
    // test can compare the whole map.
    UiButton& Counted(const std::string& name, glm::vec2 position, glm::vec2 size, SceneObject* parent = nullptr) {
        UiButton& button = AddButton(name, position, size, parent);
        subscriptions.Add(button.OnClickAsObservable().Subscribe([this, name](const Unit&) { ++clicks[name]; }));
        return button;
    }

    // Polling must come first, as it turns the queued events into the state that the canvas reads.
    void Frame() {
        pump.PollEvents();
        canvas.ProcessInput(pump.State());
    }

    // Press and release go into separate frames, so the canvas sees the pointer held in between.
    void Tap(glm::vec2 fromCenter) {
        pump.InjectPress(Screen(fromCenter));
        Frame();
        pump.InjectRelease(Screen(fromCenter));
        Frame();
    }
};

TEST_F(PointerFixture, ClickIsAPressAndAReleaseOverTheSameButton) {
    Counted("a", {-100, 0}, {100, 100});
    Counted("b", {100, 0}, {100, 100});

    Tap({-100, 0});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"a", 1}}));

    pump.InjectPress(Screen({-100, 0}));
    Frame();
    pump.InjectMove(Screen({100, 0}));
    Frame();
    pump.InjectRelease(Screen({100, 0}));
    Frame();
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"a", 1}})) << "pressed on a, released on b";

    pump.InjectPress(Screen({-100, 0}));
    Frame();
    pump.InjectMove(Screen({0, 300}));
    Frame();
    // The return to the button and the release share one frame, so the release has to be judged at
    // the new position.
    pump.InjectMove(Screen({-90, 10}));
    pump.InjectRelease(Screen({-90, 10}));
    Frame();
    EXPECT_EQ(clicks["a"], 2) << "dragged off and back before the release";

    pump.InjectPress(Screen({100, 0}));
    pump.InjectRelease(Screen({100, 0}));
    Frame();
    EXPECT_EQ(clicks["b"], 1) << "press and release within one frame";
}

// The buttons overlap from x -50 to 100, and the one added later is on top there, so the tap at 80
// goes to it. The taps at -80 are left of it: one lands on the icon, the other on the part of the
// lower button covered only by the label.
TEST_F(PointerFixture, TopmostElementTakesThePress) {
    UiButton& under = Counted("under", {0, 0}, {200, 200});
    Counted("over", {50, 0}, {200, 200});
    // A graphic inside a button hands its press to that button; a label lets it through.
    AddImage("icon", {-80, 0}, {40, 40}, &under.Owner());
    SceneObject& label = Element("label", &under.Owner());
    label.AddComponent<UiText>().SetText("tap");
    UiRect::On(label).Place({0.5f, 0.5f}, {200, 200});

    Tap({80, 0});
    Tap({-80, 0});
    Tap({-80, 80});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"over", 1}, {"under", 2}}));
    // The label was added after the icon and covers it too, but the ray goes through it. The
    // result is the graphic that was hit, not the button that receives the click.
    EXPECT_EQ(canvas.Raycast(Screen({-80, 0}))->Owner().Name(), "icon");
}

TEST_F(PointerFixture, CanvasGroupsThatLetThroughOrLockTheirButtons) {
    Counted("below", {0, 0}, {300, 300});
    SceneObject& panel = Element("panel");
    UiRect::On(panel).StretchToParent();
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Counted("inside", {0, 0}, {100, 100}, &panel);

    // The group's button is on top at the centre, so a click on the lower one shows that the whole
    // group was passed over.
    group.SetBlocksRaycasts(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"below", 1}})) << "a group that doesn't block lets the press through";

    group.SetBlocksRaycasts(true);
    // Locking differs from not blocking: the press stops at the locked button and is lost instead
    // of reaching the one below.
    group.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"below", 1}})) << "a locked button still takes the press";
    EXPECT_TRUE(canvas.IsPointerOverUI(Screen({0, 0})));

    // Unlocking is enough to make the same button work again.
    group.SetInteractable(true);
    Tap({0, 0});
    EXPECT_EQ(clicks["inside"], 1);
}

TEST_F(PointerFixture, ButtonsThatCantBeClicked) {
    UiButton& locked = Counted("locked", {-200, 0}, {100, 100});
    locked.SetInteractable(false);
    UiButton& hidden = Counted("hidden", {0, 0}, {100, 100});
    hidden.Owner().SetActive(false);
    UiButton& collapsed = Counted("collapsed", {200, 0}, {100, 100});
    // Scaled to zero in x and y, the button is still active but has no area left to hit.
    collapsed.Owner().SetLocalScale({0, 0, 1});

    Tap({-200, 0});
    Tap({0, 0});
    Tap({200, 0});
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(canvas.IsPointerOverUI(Screen({-200, 0}))) << "not interactable, yet over the interface";
    EXPECT_FALSE(canvas.IsPointerOverUI(Screen({0, 0})));
    EXPECT_FALSE(canvas.IsPointerOverUI(Screen({200, 0})));
}

TEST_F(PointerFixture, HitTestReportsPointerOverBlockingElementsOnly) {
    AddImage("backdrop", {0, 300}, {200, 100});
    UiImage& decoration = AddImage("decoration", {0, -300}, {200, 100});
    decoration.SetRaycastTarget(false);
    // The function is kept past the life of the canvas, so it must cope with the canvas being
    // gone.
    const std::function<bool(glm::vec2)> overUI = canvas.HitTest();
    const glm::vec2 overBackdrop = Screen({0, 300});

    EXPECT_TRUE(overUI(overBackdrop));
    EXPECT_FALSE(overUI(Screen({0, -300})));
    EXPECT_FALSE(overUI(Screen({0, 0})));

    root.Destroy();
    // Destroy is followed by a flush, which completes the removal before the function is asked
    // again.
    scene.FlushDestroyed();
    EXPECT_FALSE(overUI(overBackdrop)) << "the canvas is gone";
}

TEST_F(PointerFixture, TouchFollowsTheFirstFingerAndCancelClicksNothing) {
    pump.OverrideTouchScreen(true);
    Counted("a", {0, 0}, {100, 100});
    auto finger = [this](InputEvent::Kind kind, std::int64_t id, glm::vec2 at) {
        pump.Inject(InputEvent::Finger(kind, id, Screen(at)));
    };

    finger(InputEvent::Kind::TouchDown, 1, {0, 0});
    Frame();
    // A second finger goes down and up elsewhere while the first is held. It must neither end the
    // first finger's press nor move it.
    finger(InputEvent::Kind::TouchDown, 2, {300, 300});
    finger(InputEvent::Kind::TouchUp, 2, {300, 300});
    Frame();
    finger(InputEvent::Kind::TouchUp, 1, {0, 0});
    Frame();
    // An extra frame without new events shows that the click is neither late nor repeated.
    Frame();
    EXPECT_EQ(clicks["a"], 1);

    finger(InputEvent::Kind::TouchDown, 1, {0, 0});
    Frame();
    // The cancel comes at the same spot where a normal lift would have clicked, so the kind of
    // event alone makes the difference.
    finger(InputEvent::Kind::TouchCancel, 1, {0, 0});
    Frame();
    Frame();
    EXPECT_EQ(clicks["a"], 1) << "a cancelled touch is no click";
}

TEST_F(PointerFixture, ButtonDestroyedDuringThePressClicksNothing) {
    Counted("below", {0, 0}, {300, 300});
    UiButton& button = Counted("doomed", {0, 0}, {100, 100});
    pump.InjectPress(Screen({0, 0}));
    Frame();
    // The button goes while the pointer is held on it. The release then falls on the button below,
    // which never had the press and so gets no click either.
    button.Owner().Destroy();
    scene.FlushDestroyed();
    pump.InjectRelease(Screen({0, 0}));
    Frame();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerFixture, TemplateCopiesAreLaidOutAndClickedOnTheirOwn) {
    // The template lives in a scene of its own, outside the canvas that receives the taps.
    Scene library;
    SceneObject& templ = library.CreateObject("coin");
    UiRect::On(templ).Place({0.5f, 0.5f}, {100, 100}, {-200, 0});
    UiImage& templImage = templ.AddComponent<UiImage>();
    UiButton& templButton = templ.AddComponent<UiButton>();
    int templateClicks = 0;
    subscriptions.Add(templButton.OnClickAsObservable().Subscribe([&](const Unit&) { ++templateClicks; }));

    SceneObject& copy = scene.Instantiate(templ, &root);
    UiButton& button = *copy.GetComponent<UiButton>();
    // The copy needs its own subscription; the tap below shows that the template's handler does
    // not run for it.
    subscriptions.Add(button.OnClickAsObservable().Subscribe([this](const Unit&) { ++clicks["copy"]; }));
    // The centre is at 360 and one canvas unit is one pixel here, so an offset of -200 gives 160.
    EXPECT_NEAR(UiRect::On(copy).ScreenPosition().x, 160.0f, 0.01f);
    EXPECT_EQ(button.TargetGraphic(), copy.GetComponent<UiImage>()) << "not the template's image";

    Tap({-200, 0});
    EXPECT_EQ(clicks["copy"], 1);
    EXPECT_EQ(templateClicks, 0);
    // Disabling changes the look of a button's target graphic. If the copy still pointed at the
    // template's image, this would tint the template.
    button.SetInteractable(false);
    EXPECT_EQ(templImage.Tint(), glm::vec4(1.0f)) << "the template keeps its look";
}

TEST_F(PointerFixture, ClickHandlerMayTearTheInterfaceDown) {
    UiButton& restart = AddButton("restart", {0, 0}, {100, 100});
    // The handler unloads the scene, including the clicked button, while ProcessInput is still
    // running. The code that sends the click must therefore not use the button once the handler
    // returns.
    subscriptions.Add(restart.OnClickAsObservable().Subscribe([this](const Unit&) { scene.UnloadAll(); }));
    pump.InjectPress(Screen({0, 0}));
    Frame();
    pump.InjectRelease(Screen({0, 0}));
    pump.PollEvents();
    canvas.ProcessInput(pump.State());
    EXPECT_EQ(scene.RootCount(), 0u);
}

}  // namespace
}  // namespace cf
