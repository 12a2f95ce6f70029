#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/replay/ReplayRecording.h"
#include "app/window/WindowGame.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Runtime.h"

namespace cf {

class RunReplayer;

// What a replay plays on, made from its recording: a runtime of the recorded seed and drawing
// area (a window, or headless drawing off screen, alike), the saved game as it was, in memory,
// so a replay never touches the player's, and the store's record and remote values in a folder
// of its own that goes with it.
//
// Lifetime: the settings refer to the replayer, which must outlive the game built from them.
class ReplaySetup {
public:
    // The recording of `path` ready to play, or why it can't be: the file's fault, or another
    // version or content (`contentDir` is the folder this run plays on).
    static std::variant<ReplayRecording, std::string> Open(const std::filesystem::path& path,
                                                           const std::filesystem::path& contentDir);

    explicit ReplaySetup(const ReplayHeader& header);
    ReplaySetup(const ReplaySetup&) = delete;
    ReplaySetup& operator=(const ReplaySetup&) = delete;
    ~ReplaySetup();

    // Headless: no window, frames drawn into a picture of the recorded size.
    static RuntimeOptions RuntimeFor(const ReplayHeader& header, bool headless, std::optional<std::uint64_t> frames,
                                  std::uint64_t lastFrame);

    PrefsStore& Prefs() { return _prefs; }
    // `game` with everything the recording decides put in: the level, the language, the
    // publisher's choices, the network, the debug access point, the trusted time's server, the
    // clocks; no bot. What the replay itself asks for (content, event log, analytics) is kept.
    WindowGameSettings Settings(WindowGameSettings game, RunReplayer& replayer) const;

private:
    const ReplayHeader& _header;
    PrefsStore _prefs;
    std::filesystem::path _folder;  // the store's record and the remote values; empty: none made
};

}  // namespace cf
