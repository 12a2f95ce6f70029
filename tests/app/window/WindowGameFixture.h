#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ContentFixtures.h"
#include "app/content/GameContentLoader.h"
#include "app/window/WindowGame.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Runtime.h"
#include "game/map/TeamID.h"
#include "publisher/TempDir.h"

namespace cf {
class Camera;
class Level;
class MapCell;
}  // namespace cf

namespace cf::testing {

// The windowed game headless, drawing into an off-screen picture of `screen` pixels (540 x 960
// unless told otherwise), on the shipped content from the first level.
class WindowGameWorld {
public:
    static constexpr int MAX_FRAMES = 60 * 30;

    explicit WindowGameWorld(glm::ivec2 screen = {540, 960}) : WindowGameWorld(Offscreen(screen)) {}
    explicit WindowGameWorld(const RuntimeOptions& options) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        runtime = Runtime::Create(options);
    }

    // No window: the frames are drawn into a picture of `screen` pixels.
    static RuntimeOptions Offscreen(glm::ivec2 screen) {
        RuntimeOptions options;
        options.Headless = true;
        options.Platform.OffscreenSize = screen;
        options.Platform.Audio = false;
        options.Platform.Haptics = false;
        return options;
    }
    // A real window on SDL's dummy video driver, stepped by hand.
    static RuntimeOptions DummyWindow(std::uint64_t seed) {
        RuntimeOptions options;
        options.Seed = seed;
        options.Platform.Audio = false;
        options.Platform.Haptics = false;
        return options;
    }
    ~WindowGameWorld() {
        game.reset();
        runtime.reset();
    }

    void Start(WindowGameSettings settings = {}) { StartOn(ShippedContent(), std::move(settings)); }

    void StartOn(const std::filesystem::path& contentDir, WindowGameSettings settings = {}) {
        if (contentDir != ShippedContent()) content = GameContentLoader::Load(contentDir);
        settings.ContentDir = contentDir;
        settings.Lang = Language::English;
        settings.Publisher.Ads = AdsMode::Simulated;
        settings.Publisher.ContentDir = contentDir.string();
        settings.OnStateEntered = [this](const std::string& state) { states.push_back(state); };
        game = std::make_unique<WindowGame>(*runtime, content.Content, prefs, std::move(settings));
    }

    // Starts the game and steps into the first level's play, half a second in, with a frame
    // drawn; false when play never comes.
    bool StartPlaying() {
        if (!runtime) return false;
        Start();
        if (!RunUntil("GameState")) return false;
        Frames(30);
        return true;
    }

    // Steps until `state` has been entered; false when it never is within `maxFrames`.
    bool RunUntil(const std::string& state, int maxFrames = MAX_FRAMES) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (std::find(states.begin(), states.end(), state) != states.end()) return true;
            runtime->StepOnce();
        }
        return false;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->StepOnce();
    }

    cf::Level* Level() const;
    const Camera& MainCamera() const;

    glm::vec2 ScreenOf(const MapCell& cell) const;
    glm::vec2 ScreenOf(TeamID team) const;

    GameContentLoad content = GameContentLoader::Load(ShippedContent());
    PrefsStore prefs = PrefsStore::InMemory();
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<WindowGame> game;
    std::vector<std::string> states;
    TempDir dir;
};

}  // namespace cf::testing
