/*
 * Gathers a run's starting state into a replay header: values from the command line and the caller
 * are copied, the purchase and remote-value files are read whole as text, and the saved entries
 * and the device's time are taken last.
 */
#include "app/window/RecordingStart.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/replay/BuildVersion.h"
#include "app/replay/RunClock.h"
#include "app/window/WindowGame.h"
#include "engine/prefs/PrefsStore.h"

namespace cf {
namespace {

// A file's text; none when there is no file to read (the game then finds none either).
std::optional<std::string> TextOf(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ReplayHeader RecordingStart::Read(const WindowGameSettings& game, std::uint64_t seed, glm::ivec2 screen,
                                  bool touchScreen, const PrefsStore& prefs, std::uint64_t contentHash) {
    ReplayHeader header;
    header.Version = BuildVersion();
    header.ContentHash = contentHash;
    header.Seed = seed;
    header.Width = screen.x;
    header.Height = screen.y;
    header.TouchScreen = touchScreen;
    header.LevelIndex = game.LevelIndex;
    header.Debug = game.Debug;
    header.Offline = game.Offline;
    header.AdsSimulated = game.Publisher.Ads == AdsMode::Simulated;
    header.StoreSimulated = game.Publisher.Store == StoreMode::Simulated;
    header.Channel = game.Publisher.Channel;
    header.TimeServerUrl = game.Time.TimeServerUrl;
    // A missing file is recorded as none and an empty one as an empty string; ReplaySetup writes
    // back the latter but not the former.
    header.RemoteConfig = TextOf(game.Publisher.RemoteConfigPath);
    header.Purchases = TextOf(game.Publisher.PurchasesPath);
    // WindowGame's constructor saves a set LevelIndex into the store, so these entries must be
    // read before the game is built.
    header.Prefs = prefs.Entries();
    header.StartClock = RunClock::DeviceNow();
    return header;
}

}  // namespace cf
