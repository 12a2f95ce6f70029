#include "app/window/WindowRun.h"

#include <cstdlib>
#include <iostream>

#include "app/window/AutomationScript.h"
#include "app/window/FrameStats.h"
#include "app/window/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Runtime.h"

namespace cf {
namespace {

std::unique_ptr<ScriptPlayer> LoadScript(const std::string& path, Runtime& runtime) {
    std::optional<AutomationScript> script = AutomationScript::Load(path);
    if (!script) return nullptr;
    for (const std::string& problem : script->Problems) Log::Error(problem + " (line skipped)");
    return std::make_unique<ScriptPlayer>(
        std::move(*script), ScriptTargets{.Events = runtime.GetPlatform().Events(),
                                          .Screenshot = [&runtime](const std::string& file) { runtime.RequestScreenshot(file); },
                                          .Quit = [&runtime] { runtime.Quit(); }});
}

}  // namespace

int WindowRun::Play(const GameContent& content, WindowRunOptions options) {
    RuntimeOptions runtimeOptions;
    runtimeOptions.Seed = options.Seed;
    runtimeOptions.Frames = options.Frames;
    auto runtime = Runtime::Create(runtimeOptions);
    if (!runtime) return EXIT_FAILURE;
    std::unique_ptr<ScriptPlayer> script;
    if (!options.ScriptPath.empty() && !(script = LoadScript(options.ScriptPath, *runtime))) return EXIT_FAILURE;
    FrameStats stats;
    if (options.FrameStats) options.Game.Stats = &stats;
    if (!options.ScreenshotPath.empty()) runtime->RequestScreenshotAtEnd(options.ScreenshotPath);

    PrefsStore prefs(options.PrefsPath);
    {
        WindowGame game(*runtime, content, prefs, options.Game);
        Disposable scriptUpdate;
        if (script)
            scriptUpdate = runtime->Updates().Add([&script](const Time& time) { script->Update(time.UnscaledDeltaTime()); });
        runtime->Run();
    }
    // The game is gone and its save written; the process ends as soon as this returns.
    runtime->GetPlatform().LeaveAudioToExit();
    if (options.FrameStats) std::cout << stats.Report() << std::endl;
    return EXIT_SUCCESS;
}

}  // namespace cf
