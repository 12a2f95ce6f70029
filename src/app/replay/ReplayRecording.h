#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/HttpHead.h"
#include "engine/platform/InputEvent.h"
#include "engine/prefs/PendingWrites.h"

namespace cf {

// The device's wall clock at one moment: UTC, and the local time zone's offset from it.
struct WallClockSample {
    std::int64_t UtcMilliseconds = 0;  // since 1970-01-01 00:00 UTC
    std::int32_t OffsetSeconds = 0;    // local time minus UTC

    bool operator==(const WallClockSample&) const = default;
};

// Everything a run starts from besides the program and its content: enough to build the same
// game again, with no bot, script or network.
struct ReplayHeader {
    std::string Version;             // the build that recorded it
    std::uint64_t ContentHash = 0;   // of the content folder it played on (ContentHash)
    std::uint64_t Seed = 1;
    int Width = 540;                 // the drawing area at the start, pixels
    int Height = 960;
    bool TouchScreen = false;        // the device had a touch screen
    std::optional<int> LevelIndex;   // --level
    std::string Language;            // the texts' language as chosen, e.g. "English"
    bool Debug = false;              // --debug
    bool Offline = false;            // --offline
    bool AdsSimulated = true;        // --ads simulated (else none)
    bool StoreSimulated = true;      // --store simulated (else none)
    std::string Channel = "desktop";
    std::string TimeServerUrl;       // empty: the trusted time was never asked for
    std::optional<std::string> RemoteConfig;  // the --remote-config file's text
    std::optional<std::string> Purchases;     // the store's record beside the save, as it was
    std::vector<std::pair<std::string, PrefsValue>> Prefs;  // the saved game, every key
    WallClockSample StartClock;
};

// One thing from outside at the frame it entered the game: an input or window event, a new
// reading of the wall clock, or the trusted time server's answer.
struct ReplayEvent {
    std::uint64_t Frame = 0;  // Time::FrameCount() of the frame it entered
    std::variant<InputEvent, WallClockSample, HttpHeadResult> What;
};

// A whole recording as read back.
struct ReplayRecording {
    ReplayHeader Header;
    std::vector<ReplayEvent> Events;  // in frame order
    std::uint64_t LastFrame = 0;      // the frame the run ended on (or the last one written)
    bool Finished = false;            // the run's end was written; false: it stopped unawares (a crash)
};

}  // namespace cf
