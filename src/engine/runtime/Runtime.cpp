#include "engine/runtime/Runtime.h"

#include <utility>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/loop/FixedStepClock.h"
#include "engine/platform/StopSignal.h"

namespace cf {
namespace {
const Color BACKGROUND = Color::FromHex(0x1F2433);
// Moves presentation's stream away from the rules' for the same seed (the golden ratio's bits).
constexpr std::uint64_t PRESENTATION_STREAM = 0x9E3779B97F4A7C15ull;
}

std::unique_ptr<Runtime> Runtime::Create(const RuntimeOptions& options) {
    PlatformOptions platformOptions = options.Platform;
    platformOptions.Headless = platformOptions.Headless || options.Headless;
    auto platform = Platform::Create(platformOptions);
    if (!platform) return nullptr;
    return std::unique_ptr<Runtime>(new Runtime(options, std::move(platform)));
}

Runtime::Runtime(const RuntimeOptions& options, std::unique_ptr<Platform> platform)
    : _options(options), _platform(std::move(platform)), _random(options.Seed),
      _presentationRandom(options.Seed ^ PRESENTATION_STREAM) {
    _services = std::make_unique<ScopedEngineServices>(EngineServices{
        .time = &_time,
        .random = &_random,
        .updates = &_updates,
        .scheduler = &_scheduler,
        .tweens = &_tweens,
        .scene = &_scene,
        .events = &_platform->Events(),
        .mixer = &_platform->Audio(),
        .haptics = &_platform->Haptic(),
    });
    _loop.SetInputHook([this](const Time&) { PollInput(); });
    _loop.SetTweenHook([this](const Time& time) { _tweens.Advance(time); });
    _loop.SetDestroyHook([this](const Time&) { _scene.FlushDestroyed(); });
    _loop.SetDrawHook([this](const Time&) { Draw(); });
}

Runtime::~Runtime() {
    // The scene's objects go while the services they may call in their teardown still exist.
    _scene.UnloadAll();
    _scene.FlushDestroyed();
}

void Runtime::PollInput() {
    const InputState& input = _platform->Events().PollEvents();
    _platform->Haptic().Update(_time.UnscaledDeltaTime());
    if (input.QuitRequested || StopSignal::Received() != 0) _quitRequested = true;
    for (AppEvent event : input.AppEvents) {
        switch (event) {
            case AppEvent::FocusLost:
            case AppEvent::WillEnterBackground:
                _paused.OnNext(true);
                break;
            case AppEvent::FocusGained:
            case AppEvent::DidEnterForeground:
                _paused.OnNext(false);
                break;
            default:
                break;
        }
    }
}

void Runtime::Draw() {
    Renderer* renderer = _platform->GetRenderer();
    if (!renderer || !_drawThisStep) return;
    renderer->Clear(BACKGROUND);
    if (_draw) _draw(*renderer);
    renderer->Flush();
    if (!_screenshotPath.empty()) {
        if (renderer->SaveScreenshot(_screenshotPath)) Log::Info("Screenshot saved to " + _screenshotPath);
        _screenshotPath.clear();
    }
    renderer->Present();
}

bool Runtime::FrameLimitReached() const { return _options.Frames && _time.FrameCount() >= *_options.Frames; }

void Runtime::StepOnce() {
    _drawThisStep = true;
    _loop.Step(Time::FixedStep);
}

void Runtime::Run() {
    const bool realTime = _platform->GetWindow() != nullptr;
    FixedStepClock clock;
    clock.OweStep();
    _platform->Clock().Lap();
    while (!_quitRequested && !FrameLimitReached()) {
        if (!realTime) {
            StepOnce();
            continue;
        }
        const int steps = clock.Accumulate(_platform->Clock().Lap());
        if (steps == 0) {
            // Ahead of real time: give the rest of the step back to the system.
            SDL_Delay(1);
            continue;
        }
        for (int i = 0; i < steps && !_quitRequested && !FrameLimitReached(); ++i) {
            // Only the last step of a catch-up burst is drawn; the others only advance the game.
            _drawThisStep = i == steps - 1;
            _loop.Step(Time::FixedStep);
        }
    }
    if (!_screenshotAtEnd.empty()) _screenshotPath = std::exchange(_screenshotAtEnd, {});
    // The last picture asked for is taken even when the run ended between two drawn frames.
    if (!_screenshotPath.empty()) {
        _drawThisStep = true;
        Draw();
    }
}

}  // namespace cf
