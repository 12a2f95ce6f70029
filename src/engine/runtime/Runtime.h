#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/UpdateList.h"
#include "engine/platform/Platform.h"
#include "engine/reactive/Subject.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

namespace cf {

struct RuntimeOptions {
    bool Headless = false;                 // no window; fixed steps as fast as the CPU allows
    std::uint64_t Seed = 1;                // the run's random seed
    std::optional<std::uint64_t> Frames;   // stop after this many frames
    PlatformOptions Platform;              // Headless above wins over Platform.Headless

    // A run with no window, no sound and no haptics: a bot's or a simulation's.
    static RuntimeOptions Silent(std::uint64_t seed, std::optional<std::uint64_t> frames = std::nullopt) {
        RuntimeOptions options;
        options.Headless = true;
        options.Seed = seed;
        options.Frames = frames;
        options.Platform.Audio = false;
        options.Platform.Haptics = false;
        return options;
    }
};

// One run of the engine: the clocks, the random sources (the rules' and presentation's), the frame loop with its per-frame
// callbacks, timers, routines and tweens, the scene, and the platform (window or headless).
// Made once by the composition root; everything the game builds lives inside its lifetime.
// Installs itself as the current EngineServices while it lives.
//
// The frame's order is FrameLoop's: time, input (platform events), per-frame callbacks,
// timers and routines, tweens, destruction of marked objects, drawing.
class Runtime {
public:
    using DrawFunction = std::function<void(Renderer&)>;

    // Null, with the reason logged, when the platform can't start.
    static std::unique_ptr<Runtime> Create(const RuntimeOptions& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    Time& GetTime() { return _time; }
    // The run's seed, for a source of randomness of its own on another stream.
    std::uint64_t Seed() const { return _options.Seed; }
    // The rules' random source: the enemy's choices and anything else that changes the game.
    Random& GetRandom() { return _random; }
    // Presentation's own source (shakes, particles, confetti, emoji, flying coins), seeded from
    // the same seed on another stream: however much the window draws, the rules' sequence is
    // the one a headless run of the seed sees.
    Random& PresentationRandom() { return _presentationRandom; }
    UpdateList& Updates() { return _updates; }
    Scheduler& GetScheduler() { return _scheduler; }
    TweenRunner& Tweens() { return _tweens; }
    Scene& GetScene() { return _scene; }
    Platform& GetPlatform() { return *_platform; }
    FrameLoop& Loop() { return _loop; }

    // Sent true when the app loses focus or goes to the background, false when it is back.
    Observable<bool> PausedAsObservable() const { return _paused.AsObservable(); }

    // What to draw each shown frame, after the renderer is cleared and before it presents.
    void SetDraw(DrawFunction draw) { _draw = std::move(draw); }

    // Saves a PNG of the next drawn frame.
    void RequestScreenshot(std::string path) { _screenshotPath = std::move(path); }
    // Saves a PNG of the last frame when Run() ends.
    void RequestScreenshotAtEnd(std::string path) { _screenshotAtEnd = std::move(path); }

    // Runs frames until Quit(), the window is closed, or the frame limit is reached. In a
    // window, frames follow real time on the fixed step; headless, they run back to back.
    void Run();
    // Runs exactly one fixed-step frame (tests, tools).
    void StepOnce();
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

private:
    explicit Runtime(const RuntimeOptions& options, std::unique_ptr<Platform> platform);
    void PollInput();
    void Draw();
    bool FrameLimitReached() const;

    RuntimeOptions _options;
    std::unique_ptr<Platform> _platform;
    // Installed last, taken down after the scene: objects that outlive UnloadAll() may still
    // reach the services while the scene tears them down.
    std::unique_ptr<ScopedEngineServices> _services;
    Time _time;
    Random _random;
    Random _presentationRandom;
    UpdateList _updates;
    Scheduler _scheduler{_time};
    TweenRunner _tweens{_presentationRandom, _time};
    Scene _scene;
    FrameLoop _loop{_time, _updates, _scheduler};
    Subject<bool> _paused;
    DrawFunction _draw;
    std::string _screenshotPath;
    std::string _screenshotAtEnd;
    bool _quitRequested = false;
    bool _drawThisStep = true;
};

}  // namespace cf
