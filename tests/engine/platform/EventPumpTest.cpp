/*
 * Feeds input to the event pump and checks the state it builds for each frame. One PollEvents()
 * call is one frame: it takes what was queued since the last call, sets the flags that last a
 * single frame and moves touches on to their next phase. It returns a reference to a state that
 * later polls update in place, so many tests bind it once and read it again after each poll. The
 * first tests inject events directly; the last group sends real SDL events through a window and
 * checks their conversion to pixels.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"

namespace cf {
namespace {

using Kind = InputEvent::Kind;

// Events are injected before the poll; the other fields are the state expected after it.
struct MouseFrame {
    std::vector<InputEvent> Events;
    bool WentDown;
    bool WentUp;
    bool Held;
    glm::vec2 Position;
    glm::vec2 Delta;
};

struct MouseCase {
    // Becomes the end of the test's name, so GoogleTest allows only letters, digits and
    // underscores, and it must be unique.
    std::string Name;
    std::vector<MouseFrame> Frames;
};

InputEvent Down(float x, float y) { return InputEvent::Mouse(Kind::MouseDown, {x, y}); }
InputEvent Move(float x, float y) { return InputEvent::Mouse(Kind::MouseMove, {x, y}); }
InputEvent Up(float x, float y) { return InputEvent::Mouse(Kind::MouseUp, {x, y}); }

class MouseFrames : public ::testing::TestWithParam<MouseCase> {};

// Injected events need no window and no SDL at all: the pump is the same one a real mouse
// feeds.
TEST_P(MouseFrames, FlagsFollowTheButtonFrameByFrame) {
    EventPump pump;
    int index = 0;
    for (const auto& frame : GetParam().Frames) {
        for (const auto& event : frame.Events) pump.Inject(event);
        const InputState& state = pump.PollEvents();
        // Adds the frame's index to a failure in the checks below, which would otherwise look
        // alike for every row.
        SCOPED_TRACE("frame " + std::to_string(index++));
        EXPECT_EQ(state.LeftWentDown, frame.WentDown);
        EXPECT_EQ(state.LeftWentUp, frame.WentUp);
        EXPECT_EQ(state.LeftHeld, frame.Held);
        EXPECT_EQ(state.MousePosition, frame.Position);
        EXPECT_EQ(state.MouseDelta, frame.Delta);
    }
}

// The pointer starts at (0, 0), so the first delta equals the first position. A delta is the net
// motion of the frame: moves to (110, 100) and (130, 90) from (100, 100) give (30, -10). Held
// tells how the frame ended, while the two flags tell what happened in it, so up then down sets
// all three. A release without a press still moves the pointer but raises no flag.
INSTANTIATE_TEST_SUITE_P(
    Input, MouseFrames,
    ::testing::Values(
        MouseCase{"DownAndUpInOneFrame",
                  {{{Down(10, 20), Up(12, 20)}, true, true, false, {12, 20}, {12, 20}},
                   {{}, false, false, false, {12, 20}, {0, 0}}}},
        MouseCase{"HeldStillThenMoved",
                  {{{Down(100, 100)}, true, false, true, {100, 100}, {100, 100}},
                   {{}, false, false, true, {100, 100}, {0, 0}},
                   {{Move(110, 100), Move(130, 90)}, false, false, true, {130, 90}, {30, -10}},
                   {{Up(130, 90)}, false, true, false, {130, 90}, {0, 0}}}},
        MouseCase{"ReleaseWithoutPressIsDropped",
                  {{{Up(5, 5)}, false, false, false, {5, 5}, {5, 5}}}},
        MouseCase{"UpThenDownAgainInOneFrame",
                  {{{Down(1, 1)}, true, false, true, {1, 1}, {1, 1}},
                   {{Up(1, 1), Down(2, 2)}, true, true, true, {2, 2}, {1, 1}}}}),
    [](const auto& test) { return test.param.Name; });

InputEvent Finger(Kind kind, std::int64_t id, float x, float y) { return InputEvent::Finger(kind, id, {x, y}); }

// Keeps the order of the touches, so one comparison checks their number, order and phases.
std::vector<TouchPhase> Phases(const InputState& state) {
    std::vector<TouchPhase> phases;
    for (const auto& touch : state.Touches) phases.push_back(touch.Phase);
    return phases;
}

TEST(TouchFrames, PhasesOverALongPress) {
    EventPump pump;
    pump.Inject(Finger(Kind::TouchDown, 7, 100, 200));
    const InputState& state = pump.PollEvents();
    ASSERT_EQ(state.Touches.size(), 1u);
    EXPECT_EQ(state.Touches[0].Phase, TouchPhase::Began);
    EXPECT_EQ(state.Touches[0].FingerId, 7);

    // No event arrives, yet the finger stays in the list: it is down until it is released or
    // cancelled.
    pump.PollEvents();
    EXPECT_EQ(Phases(state), std::vector{TouchPhase::Stationary});

    pump.Inject(Finger(Kind::TouchMove, 7, 110, 195));
    pump.PollEvents();
    EXPECT_EQ(Phases(state), std::vector{TouchPhase::Moved});
    // From (100, 200) to (110, 195).
    EXPECT_EQ(state.Touches[0].Delta, glm::vec2(10, -5));

    pump.Inject(Finger(Kind::TouchMove, 7, 110, 195));  // no real motion
    pump.PollEvents();
    EXPECT_EQ(Phases(state), std::vector{TouchPhase::Stationary});

    // The ended touch is shown for one frame, at the place of release, and is gone after the poll
    // that follows.
    pump.Inject(Finger(Kind::TouchUp, 7, 112, 195));
    pump.PollEvents();
    EXPECT_EQ(Phases(state), std::vector{TouchPhase::Ended});
    EXPECT_EQ(state.Touches[0].Position, glm::vec2(112, 195));

    pump.PollEvents();
    EXPECT_TRUE(state.Touches.empty());
}

// Both ends of a tap shorter than a frame are seen, one frame each.
TEST(TouchFrames, ATapWithinOneFrameBeginsThenEnds) {
    EventPump pump;
    pump.Inject(Finger(Kind::TouchDown, 1, 50, 60));
    // Queued behind the press in the same frame; the pump holds the end back, with its position,
    // until the next poll.
    pump.Inject(Finger(Kind::TouchUp, 1, 51, 60));
    const InputState& state = pump.PollEvents();
    EXPECT_EQ(Phases(state), std::vector{TouchPhase::Began});
    pump.PollEvents();
    EXPECT_EQ(Phases(state), std::vector{TouchPhase::Ended});
    EXPECT_EQ(state.Touches[0].Position, glm::vec2(51, 60));
    pump.PollEvents();
    EXPECT_TRUE(state.Touches.empty());
}

TEST(TouchFrames, TheOldestFingerStaysFirst) {
    EventPump pump;
    pump.Inject(Finger(Kind::TouchDown, 3, 10, 10));
    pump.PollEvents();
    pump.Inject(Finger(Kind::TouchDown, 9, 90, 90));
    // Injected after finger 9's press, yet finger 3 stays in front: touches are listed by when
    // they began, not by this frame's events.
    pump.Inject(Finger(Kind::TouchMove, 3, 20, 10));
    const InputState& state = pump.PollEvents();
    ASSERT_NE(state.FirstTouch(), nullptr);
    EXPECT_EQ(state.FirstTouch()->FingerId, 3);
    EXPECT_EQ(Phases(state), (std::vector{TouchPhase::Moved, TouchPhase::Began}));
}

TEST(TouchFrames, LosingFocusCancelsEveryFinger) {
    EventPump pump;
    pump.Inject(Finger(Kind::TouchDown, 1, 10, 10));
    pump.PollEvents();
    pump.Inject(Finger(Kind::TouchDown, 2, 20, 20));
    // Finger 1 is cancelled in this frame. Finger 2 began in it, so it shows Began now and
    // Canceled a frame later; no finger skips its first phase.
    pump.Inject(InputEvent::Lifecycle(AppEvent::WillEnterBackground));
    const InputState& state = pump.PollEvents();
    EXPECT_TRUE(state.Happened(AppEvent::WillEnterBackground));
    EXPECT_EQ(Phases(state), (std::vector{TouchPhase::Canceled, TouchPhase::Began}));
    pump.PollEvents();
    EXPECT_EQ(Phases(state), std::vector{TouchPhase::Canceled}) << "the finger that just began";
    // It must not bring the touch back or report a second end.
    pump.Inject(Finger(Kind::TouchUp, 1, 10, 10));  // the system's late release of a cancelled finger
    pump.PollEvents();
    EXPECT_TRUE(state.Touches.empty());
}

TEST(EventPump, KeysAndAppEventsLastOneFrameQuitStays) {
    EventPump pump;
    pump.InjectKey("Escape");
    pump.Inject(InputEvent::QuitRequest());
    pump.Inject(InputEvent::Lifecycle(AppEvent::FocusLost));
    const InputState& state = pump.PollEvents();
    EXPECT_TRUE(state.KeyPressed("Escape"));
    // Escape counts as the back key, as does "AC Back" in the SDL test below.
    EXPECT_TRUE(state.BackPressed());
    EXPECT_TRUE(state.QuitRequested);
    EXPECT_TRUE(state.Happened(AppEvent::FocusLost));
    pump.PollEvents();
    EXPECT_TRUE(state.KeysPressed.empty());
    EXPECT_TRUE(state.AppEvents.empty());
    // Unlike the keys and app events, the request outlives its frame, so a loop that looks at it
    // later still sees it.
    EXPECT_TRUE(state.QuitRequested);
}

TEST(EventPump, InjectedDuringAFrameWaitsForTheNext) {
    EventPump pump;
    pump.InjectPress({1, 1});
    pump.PollEvents();
    pump.InjectRelease({1, 1});
    // Injecting only queues the event; State() does not change until the next poll.
    EXPECT_FALSE(pump.State().LeftWentUp);
    EXPECT_TRUE(pump.PollEvents().LeftWentUp);
}

TEST(EventPump, TouchScreenCanBeOverridden) {
    EventPump pump;
    pump.OverrideTouchScreen(true);
    EXPECT_TRUE(pump.PollEvents().HasTouchScreen);
    pump.OverrideTouchScreen(false);
    EXPECT_FALSE(pump.PollEvents().HasTouchScreen);
}

// Real SDL events, pushed into SDL's queue, reach the state in pixels.
class SdlEventPumpTest : public test::SdlTest {
protected:
    void SetUp() override {
        // The base class goes first, as a window can be created only once SDL is up.
        test::SdlTest::SetUp();
        _window = Window::Create();
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so the tests may use the
        // window unchecked.
        ASSERT_NE(_window, nullptr);
        _pump = std::make_unique<EventPump>(_window.get());
        _pump->PollEvents();  // drain what the window's creation queued
    }
    void TearDown() override {
        // Taken down in reverse: the pump holds a bare pointer to the window, and the window must
        // go before the base class finishes with SDL.
        _pump.reset();
        _window.reset();
        test::SdlTest::TearDown();
    }
    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        // SDL returns 1 for a queued event, 0 for one that was filtered out and a negative number
        // on error, so a dropped event fails here too.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void PushMouseButton(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = _window->Id();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }

    std::unique_ptr<Window> _window;
    std::unique_ptr<EventPump> _pump;
};

TEST_F(SdlEventPumpTest, MouseButtonsAndFingersArriveInPixels) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 40, 50);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 5;
    // SDL gives finger positions as fractions of the window. Half the width and a quarter of the
    // height come out as (270, 240), so the window is 540 by 960 pixels.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    const InputState& state = _pump->PollEvents();
    EXPECT_TRUE(state.LeftWentDown);
    // Mouse positions come in window units and need the scale to become pixels.
    EXPECT_EQ(state.MousePosition, glm::vec2(40, 50) * _window->PixelsPerUnit());
    ASSERT_EQ(state.Touches.size(), 1u);
    EXPECT_EQ(state.Touches[0].Position, glm::vec2(270, 240));

    PushMouseButton(SDL_MOUSEBUTTONUP, 41, 50);
    EXPECT_TRUE(_pump->PollEvents().LeftWentUp);
}

TEST_F(SdlEventPumpTest, KeysArriveByNameAndRepeatsAreIgnored) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    Push(key);
    key.key.keysym.sym = SDLK_SPACE;
    // SDL marks the repeats of a held key this way; the space key must therefore not show up among
    // the pressed keys.
    key.key.repeat = 1;
    Push(key);
    const InputState& state = _pump->PollEvents();
    EXPECT_EQ(state.KeysPressed, std::vector<std::string>{"AC Back"});
    EXPECT_TRUE(state.BackPressed());
}

TEST_F(SdlEventPumpTest, ResizingUpdatesTheWindowAndTheState) {
    // No event is pushed by hand: the pump learns of the new size from SDL itself.
    SDL_SetWindowSize(_window->Raw(), 600, 1000);
    const InputState& state = _pump->PollEvents();
    EXPECT_TRUE(state.WindowResized);
    EXPECT_EQ(state.WindowSize, glm::ivec2(600, 1000));
    EXPECT_EQ(_window->PixelSize(), glm::ivec2(600, 1000));
    EXPECT_FALSE(_pump->PollEvents().WindowResized);
}

TEST_F(SdlEventPumpTest, LifecycleEventsAreReportedInOrder) {
    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    Push(event);
    event.type = SDL_APP_DIDENTERFOREGROUND;
    Push(event);
    event.type = SDL_QUIT;
    Push(event);
    const InputState& state = _pump->PollEvents();
    // The quit request is kept in its own flag and does not appear in this list.
    EXPECT_EQ(state.AppEvents, (std::vector{AppEvent::WillEnterBackground, AppEvent::DidEnterForeground}));
    EXPECT_TRUE(state.QuitRequested);
}

}  // namespace
}  // namespace cf
