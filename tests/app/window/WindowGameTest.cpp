#include "app/window/WindowGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>

#include "app/ContentFixtures.h"
#include "app/content/GameContentLoader.h"
#include "app/window/ScriptPlayer.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Runtime.h"
#include "framework/camera/Camera.h"
#include "game/map/Level.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "publisher/TempDir.h"

namespace cf {
namespace {

// The windowed game headless, drawing into a 540 x 960 off-screen picture, with the first
// shipped level and a script that drags from the player's cell to an enemy cell.
class WindowGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        RuntimeOptions options;
        options.Headless = true;
        options.Platform.OffscreenSize = glm::ivec2(540, 960);
        options.Platform.Audio = false;
        options.Platform.Haptics = false;
        runtime = Runtime::Create(options);
        ASSERT_NE(runtime, nullptr);
        game = std::make_unique<WindowGame>(*runtime, content.Content, prefs,
                                            WindowGameSettings{.ContentDir = testing::ShippedContent(), .Lang = Language::English});
    }
    void TearDown() override {
        game.reset();
        runtime.reset();
    }

    glm::vec2 ScreenOf(TeamID team) const {
        for (const MapCell* cell : game->Session().CurrentLevel()->CellContainer().Cells())
            if (cell->Owner().Value() == team) {
                const glm::vec3 p = game->Session().GetCamera().WorldToScreenPoint(cell->Position());
                return {p.x, p.y};
            }
        ADD_FAILURE() << "no cell of the team";
        return {};
    }

    GameContentLoad content = GameContentLoader::Load(testing::ShippedContent());
    PrefsStore prefs = PrefsStore::InMemory();
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<WindowGame> game;
    testing::TempDir dir;
};

TEST_F(WindowGameTest, AScriptedDragGivesAnOrderAndTheScreenshotIsSaved) {
    const glm::vec2 from = ScreenOf(TeamID::Player);
    const glm::vec2 to = ScreenOf(TeamID::Enemy_1);
    const std::filesystem::path shot = dir.Path() / "drag.png";
    const std::string text = fmt::format("wait 0.5\ndrag {} {} {} {} 0.4\nwait 0.3\nscreenshot {}\nwait 0.1\nquit\n", from.x,
                                         from.y, to.x, to.y, shot.string());
    ScriptPlayer player(AutomationScript::Parse(text, "test"),
                        ScriptTargets{runtime->GetPlatform().Events(),
                                      [this](const std::string& path) { runtime->RequestScreenshot(path); },
                                      [this] { runtime->Quit(); }});
    Disposable update = runtime->Updates().Add([&player](const Time& time) { player.Update(time.UnscaledDeltaTime()); });
    runtime->Run();
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(game->Session().Turns(), 1);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace cf
