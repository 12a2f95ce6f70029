/*
 * Turns a recording back into the conditions a game starts from. Open loads the file and turns
 * away one that doesn't fit this build or content; RuntimeFor gives the runtime's options, and a
 * ReplaySetup object fills an in-memory store and a temporary folder from the header. Settings
 * hands out paths into that folder, which lasts until the destructor removes it, so the object
 * must live as long as the game uses them.
 */
#include "app/window/ReplaySetup.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "app/replay/ContentHash.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/RunReplayer.h"
#include "engine/core/Log.h"

namespace cf {
namespace {

constexpr const char* PURCHASES_FILE = "store.json";
constexpr const char* REMOTE_CONFIG_FILE = "remote-config.json";

std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cellfront-replay-XXXXXX").string();
    // mkdtemp replaces the six X's in place and creates the folder, so afterwards the pattern
    // holds the real, unique path.
    if (!mkdtemp(pattern.data())) {
        Log::Errorf("Can't make a folder for the replay's store and remote values in {}",
                    std::filesystem::temp_directory_path().string());
        return {};
    }
    return pattern;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

std::variant<ReplayRecording, std::string> ReplaySetup::Open(const std::filesystem::path& path,
                                                             const std::filesystem::path& contentDir) {
    auto loaded = ReplayFile::Load(path);
    if (auto* problem = std::get_if<std::string>(&loaded)) return std::move(*problem);
    ReplayRecording& recording = std::get<ReplayRecording>(loaded);
    // The content folder is hashed after the file has loaded, so a recording that can't be loaded
    // is reported without that work.
    if (std::string mismatch = ReplayFile::Mismatch(recording.Header, path, ContentHash::Of(contentDir)); !mismatch.empty())
        return mismatch;
    if (!LanguageFromName(recording.Header.Language))
        return fmt::format("{}: the header names the language '{}', which this build does not know", path.string(),
                           recording.Header.Language);
    if (!recording.Finished)
        Log::Warningf("{}: the run stopped before its end was written; replaying the {} frames written", path.string(),
                      recording.LastFrame);
    // This is a reference into the variant, so without the move the whole recording would be
    // copied.
    return std::move(recording);
}

// The header is kept by reference and read again by Settings, so it must outlive this object.
ReplaySetup::ReplaySetup(const ReplayHeader& header) : _header(header), _prefs(PrefsStore::InMemory()) {
    for (const auto& [key, value] : header.Prefs) {
        if (const auto* integer = std::get_if<std::int32_t>(&value)) _prefs.SetInt(key, *integer);
        if (const auto* real = std::get_if<float>(&value)) _prefs.SetFloat(key, *real);
        if (const auto* text = std::get_if<std::string>(&value)) _prefs.SetString(key, *text);
    }
    _folder = MakeFolder();
    // Without a folder the setup is still usable: Settings then gives empty paths for both files.
    if (_folder.empty()) return;
    if (header.Purchases && !WriteText(_folder / PURCHASES_FILE, *header.Purchases))
        Log::Error("Can't write the replay's store record in " + _folder.string());
    if (header.RemoteConfig && !WriteText(_folder / REMOTE_CONFIG_FILE, *header.RemoteConfig))
        Log::Error("Can't write the replay's remote values in " + _folder.string());
}

ReplaySetup::~ReplaySetup() {
    // The error code keeps a failed removal from throwing out of the destructor, which would end
    // the program.
    std::error_code ignored;
    if (!_folder.empty()) std::filesystem::remove_all(_folder, ignored);
}

RuntimeOptions ReplaySetup::RuntimeFor(const ReplayHeader& header, bool headless, std::optional<std::uint64_t> frames,
                                    std::uint64_t lastFrame) {
    RuntimeOptions options;
    options.Seed = header.Seed;
    // A request can shorten the replay but not run past the recording: with lastFrame 300, asking
    // for 500 gives 300 and asking for 100 gives 100.
    options.Frames = frames ? std::min(*frames, lastFrame) : lastFrame;
    if (headless) {
        options.Headless = true;
        options.Platform.OffscreenSize = glm::ivec2(header.Width, header.Height);
        options.Platform.Audio = false;
        options.Platform.Haptics = false;
    } else {
        options.Platform.Window.Width = header.Width;
        options.Platform.Window.Height = header.Height;
    }
    return options;
}

WindowGameSettings ReplaySetup::Settings(WindowGameSettings game, RunReplayer& replayer) const {
    game.LevelIndex = _header.LevelIndex;
    game.Bot.clear();
    game.Lang = LanguageFromName(_header.Language);
    game.Debug = _header.Debug;
    game.Offline = _header.Offline;
    PublisherSettings& publisher = game.Publisher;
    publisher.Ads = _header.AdsSimulated ? AdsMode::Simulated : AdsMode::None;
    publisher.Store = _header.StoreSimulated ? StoreMode::Simulated : StoreMode::None;
    publisher.Channel = _header.Channel;
    // Without a folder of its own the replay's purchases last the run, which plays the same.
    publisher.PurchasesPath = _folder.empty() ? std::string() : (_folder / PURCHASES_FILE).string();
    // The purchases path is set even when no record was kept, but this one needs a recorded text,
    // so a run recorded without the file gets no path here.
    publisher.RemoteConfigPath = _header.RemoteConfig && !_folder.empty() ? (_folder / REMOTE_CONFIG_FILE).string() : "";
    game.Time.TimeServerUrl = _header.TimeServerUrl;
    game.Clocks = WorldClocks::Of(replayer.Clock(), [&replayer] { return replayer.TimeRequest(); });
    return game;
}

}  // namespace cf
