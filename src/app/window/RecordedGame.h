#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/replay/ReplayRecording.h"
#include "app/replay/RunRecorder.h"
#include "app/window/WindowGame.h"

namespace cf {

class PrefsStore;
class Runtime;
struct GameContent;

// The windowed game with its run recorded to `files` (none: not recorded), whose header names
// `contentHash` (ContentHash::Of the content folder; unused when not recorded): the game runs on the
// recorder's pinned wall clock and its time requests, and the start is read before the game
// touches the save.
//
// Lifetime: inside the runtime's life; the content and the preferences outlive it. Destroying it
// ends the game first, then writes the recording's end.
class RecordedGame {
public:
    RecordedGame(Runtime& runtime, const GameContent& content, PrefsStore& prefs, WindowGameSettings game,
                 std::uint64_t seed, const std::vector<std::filesystem::path>& files, std::uint64_t contentHash);
    RecordedGame(const RecordedGame&) = delete;
    RecordedGame& operator=(const RecordedGame&) = delete;
    ~RecordedGame();

    WindowGame& Game() { return *_game; }

private:
    std::unique_ptr<RunRecorder> _recorder;
    std::unique_ptr<WindowGame> _game;
};

}  // namespace cf
