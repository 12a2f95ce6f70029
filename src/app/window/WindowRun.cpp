/*
 * Runs one windowed session from its options and returns the process exit code. With a replay path
 * the recording is opened first and shapes the runtime; otherwise a live game is played against
 * the save and recorded as the options ask. Both routes create the runtime, then ask the content
 * source, and meet in RunGame, which builds the game through the callback it is given and runs the
 * loop.
 */
#include "app/window/WindowRun.h"

#include <cstdint>
#include <cstdlib>
#include <future>
#include <iostream>
#include <vector>

#include "app/content/GameContent.h"
#include "app/replay/ContentHash.h"
#include "app/replay/RollingRecordings.h"
#include "app/window/AutomationScript.h"
#include "app/window/FrameStats.h"
#include "app/window/RecordedGame.h"
#include "app/window/ReplayedGame.h"
#include "app/window/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Runtime.h"

namespace cf {
namespace {

// Null means the script couldn't be loaded at all; a bad line is only logged and the rest still
// plays. The targets hold the runtime by reference, so the player must not be used after it.
std::unique_ptr<ScriptPlayer> LoadScript(const std::string& path, Runtime& runtime) {
    std::optional<AutomationScript> script = AutomationScript::Load(path);
    if (!script) return nullptr;
    for (const std::string& problem : script->Problems) Log::Error(problem + " (line skipped)");
    return std::make_unique<ScriptPlayer>(
        std::move(*script), ScriptTargets{.Events = runtime.GetPlatform().Events(),
                                          .Screenshot = [&runtime](const std::string& file) { runtime.RequestScreenshot(file); },
                                          .Quit = [&runtime] { runtime.Quit(); }});
}

// Both places may apply, the rolling file first. An empty list means the run isn't recorded.
std::vector<std::filesystem::path> RecordingFiles(const WindowRunOptions& options) {
    std::vector<std::filesystem::path> files;
    if (options.RecordBesideSave) files.push_back(RollingRecordings::Next(RollingRecordings::Folder(options.PrefsPath)));
    if (!options.RecordPath.empty()) files.push_back(options.RecordPath);
    return files;
}

// The content once the window is open, with the game's time settings taken from it.
const GameContent* ContentFor(const ContentSource& source, WindowRunOptions& options) {
    const GameContent* content = source();
    if (!content) return nullptr;
    options.Game.Time = content->Time;
    // Must follow the copy above, which replaces the time settings whole and would wipe out the
    // override.
    if (!options.TimeServerUrl.empty()) options.Game.Time.TimeServerUrl = options.TimeServerUrl;
    return content;
}

// Plays the game `make` builds on `runtime` until the run ends.
template <class MakeGame>
int RunGame(Runtime& runtime, const WindowRunOptions& options, std::unique_ptr<ScriptPlayer> script, MakeGame make) {
    FrameStats stats;
    WindowGameSettings game = options.Game;
    // The game gets a pointer to the local stats, which outlive it because it is destroyed at the
    // end of the inner block.
    if (options.FrameStats) game.Stats = &stats;
    if (!options.ScreenshotPath.empty()) runtime.RequestScreenshotAtEnd(options.ScreenshotPath);
    {
        auto played = make(std::move(game));
        // Declared after the game so that it is destroyed first: the script stops being updated
        // before the game goes.
        Disposable scriptUpdate;
        // Unscaled time keeps the script advancing while the game's time scale is 0.
        if (script)
            scriptUpdate = runtime.Updates().Add([&script](const Time& time) { script->Update(time.UnscaledDeltaTime()); });
        runtime.Run();
    }
    // The game is gone and its save written; the process ends as soon as this returns.
    runtime.GetPlatform().LeaveAudioToExit();
    if (options.FrameStats) std::cout << stats.Report() << std::endl;
    return EXIT_SUCCESS;
}

int Replay(const ContentSource& source, WindowRunOptions options) {
    auto opened = ReplaySetup::Open(options.ReplayPath, options.Game.ContentDir);
    if (const auto* problem = std::get_if<std::string>(&opened)) {
        std::cerr << *problem << std::endl;
        return EXIT_FAILURE;
    }
    // A reference into `opened`. The header and last frame are read before the callback below
    // moves the recording out, so that callback can run only once.
    ReplayRecording& recording = std::get<ReplayRecording>(opened);
    auto runtime =
        Runtime::Create(ReplaySetup::RuntimeFor(recording.Header, options.Headless, options.Frames, recording.LastFrame));
    if (!runtime) return EXIT_FAILURE;
    const GameContent* content = ContentFor(source, options);
    if (!content) return EXIT_FAILURE;
    return RunGame(*runtime, options, nullptr, [&](WindowGameSettings game) {
        return std::make_unique<ReplayedGame>(*runtime, *content, std::move(recording), std::move(game));
    });
}

int PlayRecorded(const ContentSource& source, WindowRunOptions options) {
    // A recording's header names the content's hash, which reads every content file: a few
    // milliseconds of the start-up that a thread of its own spends while the window opens.
    std::future<std::uint64_t> contentHash;
    // The same condition that makes RecordingFiles non-empty, so the future is valid whenever
    // get() is called on it. Its destructor waits for the thread, so an early return below still
    // lasts until the hash is done.
    if (options.RecordBesideSave || !options.RecordPath.empty())
        contentHash = std::async(std::launch::async, [folder = options.Game.ContentDir] { return ContentHash::Of(folder); });
    RuntimeOptions runtimeOptions;
    runtimeOptions.Seed = options.Seed;
    runtimeOptions.Frames = options.Frames;
    auto runtime = Runtime::Create(runtimeOptions);
    if (!runtime) return EXIT_FAILURE;
    std::unique_ptr<ScriptPlayer> script;
    // Loaded once the runtime exists, since the script's targets are the runtime and its
    // platform's events.
    if (!options.ScriptPath.empty() && !(script = LoadScript(options.ScriptPath, *runtime))) return EXIT_FAILURE;
    PrefsStore prefs(options.PrefsPath);
    const GameContent* content = ContentFor(source, options);
    if (!content) return EXIT_FAILURE;
    return RunGame(*runtime, options, std::move(script), [&](WindowGameSettings game) {
        // get() waits for the hash if it isn't ready and rethrows what the thread threw; without
        // recordings it isn't called.
        const std::vector<std::filesystem::path> files = RecordingFiles(options);
        return std::make_unique<RecordedGame>(*runtime, *content, prefs, std::move(game), options.Seed, files,
                                              files.empty() ? 0 : contentHash.get());
    });
}

}  // namespace

int WindowRun::Play(const ContentSource& content, WindowRunOptions options) {
    return options.ReplayPath.empty() ? PlayRecorded(content, std::move(options)) : Replay(content, std::move(options));
}

}  // namespace cf
