/*
 * Builds the game either plainly or on top of a recorder, depending on whether there are files to
 * write. When recording, the order matters: the header's start is read, the recorder made, the
 * game built on its clocks, and only then the header written.
 */
#include "app/window/RecordedGame.h"

#include "app/window/RecordingStart.h"
#include "engine/runtime/Runtime.h"
#include "game/frontend/localization/LocalizationService.h"

namespace cf {
namespace {

glm::ivec2 DrawingArea(Runtime& runtime) {
    const glm::ivec2 size = runtime.GetPlatform().Events().State().WindowSize;
    // Without a usable window size the renderer's output counts, and without a renderer a fixed
    // 540 by 960.
    if (size.x > 0 && size.y > 0) return size;
    Renderer* renderer = runtime.GetPlatform().GetRenderer();
    return renderer ? renderer->OutputSize() : glm::ivec2(540, 960);
}

}  // namespace

RecordedGame::RecordedGame(Runtime& runtime, const GameContent& content, PrefsStore& prefs, WindowGameSettings game,
                           std::uint64_t seed, const std::vector<std::filesystem::path>& files,
                           std::uint64_t contentHash) {
    if (files.empty()) {
        _game = std::make_unique<WindowGame>(runtime, content, prefs, std::move(game));
        return;
    }
    EventPump& events = runtime.GetPlatform().Events();
    // Read while the settings are still whole; they are moved into the game below.
    ReplayHeader header = RecordingStart::Read(game, seed, DrawingArea(runtime), events.TouchScreenFound(), prefs, contentHash);
    // A touch screen plugged in later would change how the pointer is read, which a replay can't know.
    events.OverrideTouchScreen(header.TouchScreen);
    _recorder = std::make_unique<RunRecorder>(runtime, header.StartClock, files);
    game.Clocks = WorldClocks::Of(_recorder->Clock(), [recorder = _recorder.get()] { return recorder->TimeRequest(); });
    _game = std::make_unique<WindowGame>(runtime, content, prefs, std::move(game));
    // The game has chosen its language by now.
    const LocalizationService* texts = LocalizationService::Instance();
    header.Language = std::string(LanguageName(texts ? texts->ChosenLanguage() : Language::Unknown));
    // Events caught while the game was being built have waited in the recorder and follow this
    // header.
    _recorder->Begin(header);
}

RecordedGame::~RecordedGame() {
    // The game uses the recorder's clock and time requests, so it has to go first.
    _game.reset();
    _recorder.reset();
}

}  // namespace cf
