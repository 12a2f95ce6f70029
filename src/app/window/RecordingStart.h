#pragma once

#include <glm/vec2.hpp>

#include "app/replay/ReplayRecording.h"

namespace cf {

class PrefsStore;
struct WindowGameSettings;

// What a windowed run starts from, for its recording: the build, the content, the seed, the
// choices of the command line that change the game, the drawing area, the saved game and the
// store's record as they are before the game touches them, and the wall clock. The language is
// left to the caller, who knows it once the game has chosen it.
class RecordingStart {
public:
    RecordingStart() = delete;

    // `screen`: the drawing area's pixels; `touchScreen`: whether the device has one;
    // `contentHash`: ContentHash::Of the game's content folder.
    static ReplayHeader Read(const WindowGameSettings& game, std::uint64_t seed, glm::ivec2 screen, bool touchScreen,
                             const PrefsStore& prefs, std::uint64_t contentHash);
};

}  // namespace cf
