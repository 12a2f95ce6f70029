/*
 * Feeds pointer events through a real event pump, one simulated frame at a time, and checks which
 * start, held and end events the input observer sends. A test subscribes with Listen, injects
 * events and calls Frame, which polls the pump and then runs the updates. Each event received
 * becomes a line of text and an over-the-interface flag in the fixture's two lists. Nothing is
 * recorded before Listen, so it has to come ahead of the frames a test wants to see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/loop/UpdateList.h"
#include "engine/platform/EventPump.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/Scene.h"
#include "framework/input/InputObserver.h"

namespace cf {
namespace {

// Frames of injected input, as the real pump delivers them, with every stream recorded.
struct InputFixture : ::testing::Test {
    Scene scene;
    Time time;
    UpdateList updates;
    EventPump pump;
    // Keeps the addresses of members declared above, so it must stay below them: they are built
    // before it and destroyed after it.
    ScopedEngineServices services{EngineServices{.time = &time, .updates = &updates, .scene = &scene, .events = &pump}};
    std::vector<std::string> events;
    std::vector<bool> overUI;
    // Declared last so that it is destroyed first, while the lists the callbacks write to still
    // exist.
    CompositeDisposable subscriptions;

    void Listen() {
        auto record = [this](const char* kind) {
            // Only the pointer to the kind is copied, which holds because the callers pass string
            // literals.
            return [this, kind](InputObserver::Data data) {
                const glm::vec3 p = data->Position();
                // The phase is written as its number and the coordinates are cut to whole numbers,
                // so a press at (10, 20) reads "start 0 10,20".
                events.push_back(std::string(kind) + " " + std::to_string(static_cast<int>(data->Phase())) + " " +
                                 std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
                overUI.push_back(data->PointerOverUI());
            };
        };
        subscriptions.Add(InputObserver::OnTouchStartAsObservable().Subscribe(record("start")));
        subscriptions.Add(InputObserver::OnTouchedAsObservable().Subscribe(record("held")));
        subscriptions.Add(InputObserver::OnTouchEndedAsObservable().Subscribe(record("end")));
    }

    void Frame() {
        // The clock moves first, then the pump gathers the injected events, and only then do the
        // updates run, so they see this frame's input.
        time.BeginFrame(Time::FixedStep);
        pump.PollEvents();
        updates.Run(time);
    }
};

TEST_F(InputFixture, MousePressHoldMoveReleaseGiveThePhasesInOrder) {
    Listen();
    pump.InjectPress({10, 20});
    Frame();
    Frame();  // held still
    pump.InjectMove({15, 20});
    Frame();
    pump.InjectRelease({15, 20});
    Frame();
    Frame();  // no pointer: nothing is sent

    // Five frames give four lines. The number after the kind is 0 for the press, 2 for a frame
    // held still, 1 for a move and 3 for the release.
    EXPECT_EQ(events, (std::vector<std::string>{"start 0 10,20", "held 2 10,20", "held 1 15,20", "end 3 15,20"}));
}

// Both edges of the button that fall in one frame are delivered, in the order they happened,
// the second in the next frame, each where it happened.
TEST_F(InputFixture, APressAndAReleaseInOneFrameAreBothDeliveredInOrder) {
    struct Case {
        const char* Name;
        std::vector<std::vector<InputEvent>> Frames;  // the events injected before each frame
        std::vector<std::string> Expected;
    };
    using Kind = InputEvent::Kind;
    const auto down = [](float x, float y) { return InputEvent::Mouse(Kind::MouseDown, {x, y}); };
    const auto move = [](float x, float y) { return InputEvent::Mouse(Kind::MouseMove, {x, y}); };
    const auto up = [](float x, float y) { return InputEvent::Mouse(Kind::MouseUp, {x, y}); };
    // One frame delivers one button edge, and the rest wait. In the drag, the third frame gets a
    // release and a new press but reports only the end, at 30,20 although the pointer is already
    // at 50,50. The fourth frame reports the start and the fifth a still hold. The empty frames at
    // the end of each case let the waiting edges come out.
    const std::vector<Case> cases = {
        {"a quick click", {{down(10, 20), up(10, 20)}, {}, {}}, {"start 0 10,20", "end 3 10,20"}},
        {"a drag released as the next press starts elsewhere",
         {{down(10, 20)}, {move(30, 20)}, {up(30, 20), move(50, 50), down(50, 50)}, {}, {}},
         {"start 0 10,20", "held 1 30,20", "end 3 30,20", "start 0 50,50", "held 2 50,50"}},
        {"two quick clicks in two frames",
         {{down(10, 20), up(10, 20)}, {down(40, 20), up(40, 20)}, {}, {}, {}},
         {"start 0 10,20", "end 3 10,20", "start 0 40,20", "end 3 40,20"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        events.clear();
        // Without this the callbacks of the previous case would stay subscribed and each event
        // would be recorded more than once.
        subscriptions.Clear();
        Listen();
        for (const auto& frame : test.Frames) {
            for (const InputEvent& event : frame) pump.Inject(event);
            Frame();
        }
        EXPECT_EQ(events, test.Expected);
    }
}

TEST_F(InputFixture, SingletonObjectIsNamedAfterTheType) {
    // Asking for the instance is enough to create its object in the scene given to the services;
    // no subscription is needed.
    InputObserver::Instance();
    EXPECT_NE(scene.Find("InputObserverSingleton"), nullptr);
}

TEST_F(InputFixture, TouchScreenFollowsTheFirstFingerAndCancelIsAHeldEvent) {
    pump.OverrideTouchScreen(true);
    Listen();
    pump.Inject(InputEvent::Finger(InputEvent::Kind::TouchDown, 1, {5, 5}));
    Frame();
    pump.Inject(InputEvent::Finger(InputEvent::Kind::TouchDown, 2, {90, 90}));
    pump.Inject(InputEvent::Finger(InputEvent::Kind::TouchMove, 2, {95, 95}));
    Frame();
    pump.Inject(InputEvent::Finger(InputEvent::Kind::TouchCancel, 1, {5, 5}));
    Frame();

    // An assertion that ends the test, because the lines below index into the list.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "start 0 5,5");
    EXPECT_EQ(events[1], "held 2 5,5");  // the second finger moved, the first did not
    EXPECT_EQ(events[2], "held 4 5,5");  // a cancel is never an end
}

TEST_F(InputFixture, PressOverTheInterfaceIsReportedOnItsStartEvent) {
    InputObserver::SetUiHitTest([](glm::vec2 p) { return p.y > 900; });
    Listen();
    pump.InjectPress({100, 950});
    Frame();
    pump.InjectRelease({100, 400});
    Frame();
    // The press at y 950 passes the hit test and the release at y 400 does not, so the flag
    // differs between the two events of one gesture.
    EXPECT_EQ(overUI, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace cf
