#pragma once

#include <memory>

#include "app/replay/ReplayRecording.h"
#include "app/replay/RunReplayer.h"
#include "app/window/ReplaySetup.h"
#include "app/window/WindowGame.h"

namespace cf {

class Runtime;
struct GameContent;

// The windowed game played from a recording instead of the outside world, on the runtime
// ReplaySetup::RuntimeFor made for it (in a window or headless), from the recorded save in memory.
// `game` gives what the replay itself chooses: the content folder, the event log, analytics.
//
// Lifetime: inside the runtime's life; the content outlives it.
class ReplayedGame {
public:
    ReplayedGame(Runtime& runtime, const GameContent& content, ReplayRecording recording, WindowGameSettings game);
    ReplayedGame(const ReplayedGame&) = delete;
    ReplayedGame& operator=(const ReplayedGame&) = delete;
    ~ReplayedGame();

    WindowGame& Game() { return *_game; }

private:
    RunReplayer _replayer;
    ReplaySetup _setup;
    std::unique_ptr<WindowGame> _game;
};

}  // namespace cf
