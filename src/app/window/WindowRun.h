#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/window/WindowGame.h"

namespace cf {

struct GameContent;

// A windowed run as the command line asks for it.
struct WindowRunOptions {
    WindowGameSettings Game;              // Stats is filled in by the run with --frame-stats
    std::filesystem::path PrefsPath;      // the player's saved game
    std::uint64_t Seed = 1;
    std::optional<std::uint64_t> Frames;  // stop after this many frames
    std::string ScreenshotPath;           // a PNG of the last frame; empty: none
    std::string ScriptPath;               // the automation script; empty: none
    bool FrameStats = false;              // print the frame times at the end
    std::filesystem::path RecordPath;     // the run is also recorded here; empty: only beside the save
    bool RecordBesideSave = true;         // the rolling recordings of the last runs (RollingRecordings)
    std::filesystem::path ReplayPath;     // play this recording back instead; the save is not touched
    bool Headless = false;                // a replay without a window, as fast as the CPU allows
    std::string TimeServerUrl;            // in place of the content's network time server; empty: the content's
};

// The game's content, checked: null when it can't be played (the source has said why). Asked
// once, when the window and the save are open; what it gives outlives the run.
using ContentSource = std::function<const GameContent*()>;

// Opens the window, plays until it is closed or the script quits, and gives the exit code:
// failure when the window can't open, the script can't be read, the content can't be played or
// the replay can't be played. The game's time settings are the content's.
class WindowRun {
public:
    WindowRun() = delete;

    static int Play(const ContentSource& content, WindowRunOptions options);
};

}  // namespace cf
