/*
 * Runs the whole engine runtime without a window and checks its frame loop, services, random
 * sources, pause state and shutdown. Tests either let Run go on until a frame limit or quit
 * request stops it, or advance single frames with StepOnce. Input is simulated by injecting events
 * into the platform's pump, which the next frame reads. Creation can fail, so each test asserts
 * the pointer before using it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/platform/Image.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"

namespace cf {
namespace {

// Turns audio off, so no sound device is needed. With no frame limit a test must step by hand or
// ask to quit; an offscreen size is needed when it wants to read back what was drawn.
std::unique_ptr<Runtime> Headless(std::optional<std::uint64_t> frames = std::nullopt,
                                  std::optional<glm::ivec2> offscreen = std::nullopt) {
    RuntimeOptions options;
    options.Headless = true;
    options.Frames = frames;
    options.Platform.Audio = false;
    options.Platform.OffscreenSize = offscreen;
    return Runtime::Create(options);
}

TEST(Runtime, HeadlessRunStopsAtTheFrameLimitOnTheFixedStep) {
    auto runtime = Headless(90);
    ASSERT_TRUE(runtime);
    int updates = 0;
    auto counting = runtime->Updates().Add([&](const Time&) { ++updates; });
    runtime->Run();
    EXPECT_EQ(updates, 90);
    // Ninety frames in 1.5 seconds means a fixed step of 1/60 second, whatever the real time
    // taken.
    EXPECT_NEAR(runtime->GetTime().GameTime(), 1.5, 1e-9);
}

TEST(Runtime, InstallsItsServicesForItsLifetimeOnly) {
    {
        // The inner scope destroys the runtime before the checks below, which expect the global
        // scene pointers to be null again.
        auto runtime = Headless();
        ASSERT_TRUE(runtime);
        EXPECT_EQ(EngineServices::Current().scene, &runtime->GetScene());
        EXPECT_EQ(Scene::Active(), &runtime->GetScene());
    }
    EXPECT_EQ(EngineServices::Current().scene, nullptr);
    EXPECT_EQ(Scene::Active(), nullptr);
}

// A shake on the runtime's tweens draws from presentation's source; the rules' sequence is the
// seed's own, as if nothing had been drawn.
TEST(Runtime, ShakesDrawFromPresentationsSourceNotTheRules) {
    auto runtime = Headless();
    ASSERT_TRUE(runtime);
    SceneObject& object = runtime->GetScene().CreateObject("Shaken");
    ShakePosition(runtime->Tweens(), object, 0.5f);
    for (int frame = 0; frame < 10; ++frame) runtime->StepOnce();
    EXPECT_NE(object.LocalPosition(), glm::vec3(0.0f)) << "the shake moved nothing";
    // Headless leaves the seed at its default, so a fresh generator with that seed must give the
    // same first value as the runtime's. One draw by the shake from the rules' generator would
    // shift it.
    Random seedsOwn(RuntimeOptions{}.Seed);
    EXPECT_EQ(runtime->GetRandom().Value(), seedsOwn.Value());
    EXPECT_NE(runtime->PresentationRandom().Value(), Random(RuntimeOptions{}.Seed).Value())
        << "presentation replays the rules' stream";
}

TEST(Runtime, FocusAndBackgroundEventsBecomePauseAndResume) {
    auto runtime = Headless();
    ASSERT_TRUE(runtime);
    std::vector<bool> paused;
    // Subscribing sends no current state: the recorded list starts with the true caused by losing
    // focus.
    auto watch = runtime->PausedAsObservable().Subscribe([&](const bool& p) { paused.push_back(p); });
    EventPump& events = runtime->GetPlatform().Events();
    events.Inject(InputEvent::Lifecycle(AppEvent::FocusLost));
    // Each event gets a frame of its own, so that pause and resume are seen as two separate
    // changes.
    runtime->StepOnce();
    events.Inject(InputEvent::Lifecycle(AppEvent::FocusGained));
    runtime->StepOnce();
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
}

TEST(Runtime, QuitRequestEndsTheRunAndTheLastFrameCanBeSaved) {
    auto runtime = Headless(std::nullopt, glm::ivec2(64, 32));
    ASSERT_TRUE(runtime);
    const auto path = std::filesystem::temp_directory_path() / "cellfront_runtime_shot.png";
    // A picture left by an earlier run could otherwise let the test pass without a new one being
    // saved.
    std::filesystem::remove(path);
    runtime->SetDraw([](Renderer& renderer) { renderer.Shapes().FillCircle({32, 16}, 10, Color::FromHex(0xFF0000)); });
    runtime->RequestScreenshotAtEnd(path.string());
    // Queued before Run, so the loop ends within its first frame; without a frame limit this is
    // what stops it.
    runtime->GetPlatform().Events().Inject(InputEvent::QuitRequest());
    runtime->Run();

    EXPECT_LE(runtime->GetTime().FrameCount(), 1u);
    const Image image = Image::LoadPng(path.string());
    // Stops the test if loading gave no proper picture, before a pixel is read from it. The pixel
    // at (32, 16) is the circle's centre.
    ASSERT_EQ(image.Width, 64);
    EXPECT_EQ(image.At(32, 16).R, 255);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace cf
