#pragma once

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/loop/Scheduler.h"
#include "engine/platform/EventPump.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiTestSupport.h"

namespace cf::test {

// The engine services the widgets reach for, a canvas at the reference resolution (one pixel
// per canvas unit) and frames driven by hand: input, timers, tweens, as the frame loop orders
// them.
struct WidgetFixture : ::testing::Test, CanvasBuilder {
    static constexpr double STEP = 1.0 / 64.0;  // adds up exactly

    Time time;
    Random random{5};
    Scheduler scheduler{time};
    TweenRunner tweens{random, time};
    EventPump pump;
    ScopedEngineServices services{EngineServices{
        .time = &time, .random = &random, .scheduler = &scheduler, .tweens = &tweens, .scene = &scene, .events = &pump}};

    void Frame(double seconds = STEP) {
        time.BeginFrame(seconds);
        canvas.ProcessInput(pump.PollEvents());
        scheduler.Advance();
        tweens.Advance(time);
        scene.FlushDestroyed();
    }

    // Frames of STEP until `seconds` have passed.
    void RunFor(double seconds) {
        for (; seconds > 1e-9; seconds -= STEP) Frame();
    }

    // A press and a release at a screen point, in two frames.
    void Tap(glm::vec2 pixels) {
        pump.InjectPress(pixels);
        Frame();
        pump.InjectRelease(pixels);
        Frame();
    }
};

}  // namespace cf::test
