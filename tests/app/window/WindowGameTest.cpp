#include "app/window/WindowGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <fmt/format.h>

#include "WindowGameFixture.h"
#include "app/ContentFixtures.h"
#include "app/content/GameContentLoader.h"
#include "app/window/ScriptPlayer.h"
#include "engine/platform/Image.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/hud/HudPalette.h"
#include "engine/prefs/FaultVfs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestFiles.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "framework/camera/Camera.h"
#include "framework/storage/IStorageProperty.h"
#include "game/economy/UpgradeBarUI.h"
#include "engine/platform/Image.h"
#include "engine/platform/Renderer.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRichText.h"
#include "engine/scene/SceneObject.h"
#include "game/control/TutorialUI.h"
#include "game/flow/DVR.h"
#include "game/flow/TuningValue.h"
#include "game/frontend/services/Level1Tutorial.h"
#include "game/flow/states/GameServices.h"
#include "game/frontend/services/NetworkReachabilityWindowUI.h"
#include "game/map/Level.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"
#include "publisher/TempDir.h"

namespace cf {
namespace {

using ::testing::Contains;

class WindowGameTest : public ::testing::Test, public testing::WindowGameWorld {
protected:
    void SetUp() override { ASSERT_NE(runtime, nullptr); }

    // A point on the map beside the player's cell that no interface element covers.
    glm::vec2 FreeMapPoint() const {
        const glm::vec2 cell = ScreenOf(TeamID::Player);
        for (const glm::vec2 offset : {glm::vec2(0, 0), glm::vec2(60, 0), glm::vec2(-60, 0), glm::vec2(0, 60)})
            if (!game->Game()->GameCanvas().IsPointerOverUI(cell + offset)) return cell + offset;
        ADD_FAILURE() << "the interface covers the player's cell";
        return cell;
    }

    int MarchingStacksOf(TeamID team) const {
        int count = 0;
        for (const MutantUnit* unit : Level()->UnitsContainer().Mutants()) count += unit->Owner() == team ? 1 : 0;
        return count;
    }
};

TEST_F(WindowGameTest, TheLoadingScreenComesFirstThenTheGameStartsOnTheSavedLevel) {
    Start();
    EXPECT_EQ(game->Game(), nullptr);
    // The simulated publisher is ready at once, and still the first picture is the loading screen.
    runtime->StepOnce();
    EXPECT_EQ(game->Game(), nullptr);
    runtime->StepOnce();
    EXPECT_NE(game->Game(), nullptr) << "the game is built on the frame after the loading screen's first";
    ASSERT_TRUE(RunUntil("GameState"));
    ASSERT_NE(game->Game(), nullptr);
    EXPECT_THAT(states, Contains("InitState"));
    EXPECT_NE(Level(), nullptr);
    // The loading screen waited for the remote values: nothing read the tuning before its fill.
    EXPECT_THAT(TuningReads::EarlyReads(), ::testing::IsEmpty());
}

TEST_F(WindowGameTest, TheLoadingScreenReportsToThePublisherOnceItHasMovedOnToTheGame) {
    const std::filesystem::path journal = dir.Path() / "analytics.jsonl";
    WindowGameSettings settings;
    settings.Publisher.AnalyticsPath = journal.string();
    Start(std::move(settings));
    ASSERT_TRUE(RunUntil("GameState"));
    std::ifstream in(journal);
    std::vector<std::string> custom;
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event.value("kind", "") == "custom") custom.push_back(event.value("event", ""));
    }
    EXPECT_EQ(std::count(custom.begin(), custom.end(), "app_loading_show"), 1) << ::testing::PrintToString(custom);
}

// From the level at which the upgrades start, the main menu waits for a tap on the map; on a
// first visit the upgrade bar's hint takes the first touch.
TEST_F(WindowGameTest, AScriptedTapStartsTheLevelAndADragGivesAnOrder) {
    Start(WindowGameSettings{.LevelIndex = static_cast<int>(DVR::UPGRADE_START)});
    ASSERT_TRUE(RunUntil("MainMenuState"));
    // Where the map lies free once the hint's screen-wide blocker is gone.
    SceneObject& blocker = game->Game()->Context().Canvas.UpgradeBar->Blocker();
    ASSERT_TRUE(blocker.ActiveSelf());
    blocker.SetActive(false);
    const glm::vec2 tap = FreeMapPoint();
    blocker.SetActive(true);
    const glm::vec2 from = ScreenOf(TeamID::Player);
    const glm::vec2 to = ScreenOf(TeamID::Enemy_1);
    const std::filesystem::path shot = dir.Path() / "drag.png";
    const std::string text = fmt::format("wait 0.5\ntap {} {}\nwait 0.3\ntap {} {}\nwait 1.5\ndrag {} {} {} {} 0.4\nwait 0.2\n"
                                         "screenshot {}\nwait 0.1\nquit\n",
                                         tap.x, tap.y, tap.x, tap.y, from.x, from.y, to.x, to.y, shot.string());
    ScriptPlayer player(AutomationScript::Parse(text, "test"),
                        ScriptTargets{runtime->GetPlatform().Events(),
                                      [this](const std::string& path) { runtime->RequestScreenshot(path); },
                                      [this] { runtime->Quit(); }});
    Disposable update = runtime->Updates().Add([&player](const Time& time) { player.Update(time.UnscaledDeltaTime()); });
    runtime->Run();
    EXPECT_TRUE(player.Finished());
    EXPECT_THAT(states, Contains("GameState"));
    EXPECT_GT(MarchingStacksOf(TeamID::Player), 0);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The bot wins the first level in about 33 s of play, as it does headless with the same seed.
TEST_F(WindowGameTest, ABotPlaysTheFirstLevelToItsEndInTheWindow) {
    Start(WindowGameSettings{.Bot = "greedy"});
    EXPECT_TRUE(RunUntil("PreResultState", 60 * 45));
}

// A level with no enemy cell is won at the start of play; the window's game must go on to the
// level's end as the headless one does.
TEST_F(WindowGameTest, ALevelWonAtItsStartGoesOnToTheLevelEnd) {
    const testing::ContentCopy decided({"decided_at_start"});
    StartOn(decided.Path());
    ASSERT_TRUE(RunUntil("GameState"));
    EXPECT_TRUE(RunUntil("PreResultState"));
}

// With no network and the remote switch on, the no-network window holds play up: the bot's
// presses on "try again" change nothing while the device stays offline.
TEST_F(WindowGameTest, OfflineTheNoNetworkWindowHoldsPlayUpAtStartUp) {
    WindowGameSettings settings{.Bot = "greedy", .Offline = true};
    settings.Publisher.RemoteConfigPath = dir.Write("remote.json", R"({"B_INTERNET_BLOCK": true})");
    Start(std::move(settings));
    ASSERT_TRUE(RunUntil("NetworkReachabilityState"));
    for (int frame = 0; frame < 120; ++frame) runtime->StepOnce();
    EXPECT_TRUE(game->Game()->Context().Canvas.NetworkReachability->IsShown());
    EXPECT_EQ(game->Game()->Machine()->CurrentStateName(), "NetworkReachabilityState");
    EXPECT_THAT(states, ::testing::Not(Contains("OfflineEarningState")));
}

// The battle's look follows the remote switch, which is filled only once the loading screen
// has waited for the publisher's remote values.
TEST_F(WindowGameTest, TheRemoteOutlineSwitchReachesTheBattleView) {
    WindowGameSettings settings;
    settings.Publisher.RemoteConfigPath = dir.Write("remote.json", R"({"B_OUTLINE_ENABLED": false})");
    Start(std::move(settings));
    ASSERT_TRUE(RunUntil("GameState"));
    EXPECT_FALSE(game->View().GetRenderer().OutlineEnabled());
}

// How many pixels of `picture` inside `box` are within a few steps of `color`.
int PixelsNear(const Image& picture, SDL_FRect box, Color color) {
    int count = 0;
    for (int y = std::max(0, static_cast<int>(box.y)); y < std::min(picture.Height, static_cast<int>(box.y + box.h)); ++y)
        for (int x = std::max(0, static_cast<int>(box.x)); x < std::min(picture.Width, static_cast<int>(box.x + box.w)); ++x) {
            const Color c = picture.At(x, y);
            if (std::abs(c.R - color.R) < 24 && std::abs(c.G - color.G) < 24 && std::abs(c.B - color.B) < 24) ++count;
        }
    return count;
}

TEST_F(WindowGameTest, AFreshSavesFirstLevelShowsTheHandOnTheHomeCellAndTheInstruction) {
    Start();
    ASSERT_TRUE(RunUntil("GameState"));
    // One frame to start, most of the press down from double size.
    for (int frame = 0; frame < 15; ++frame) runtime->StepOnce();
    const TutorialUI& tutor = game->Game()->Tutor();
    ASSERT_TRUE(tutor.IsShown());
    const Image picture = runtime->GetPlatform().GetRenderer()->ReadPixels();
    picture.SavePng("/tmp/cellfront-first-level-tutorial.png");

    // The hand comes down on the home cell: its white finger runs down from the fingertip.
    const glm::vec2 home = ScreenOf(TeamID::Player);
    EXPECT_LT(glm::distance(tutor.PointerPosition(), home), 2.0f);
    const SDL_FRect finger{home.x - 6.0f, home.y + 20.0f, 12.0f, 20.0f};
    EXPECT_GT(PixelsNear(picture, finger, Colors::White), 150);

    // The instruction: light text with its verb in the instruction's orange.
    const Level1Tutorial* instruction = Level()->Owner().GetComponent<Level1Tutorial>();
    ASSERT_NE(instruction, nullptr);
    ASSERT_NE(instruction->Text(), nullptr);
    const SDL_FRect label = instruction->Text()->Rect().ScreenBounds();
    EXPECT_GT(PixelsNear(picture, label, Color::FromHex(0xDB4C12)), 40);
    EXPECT_GT(PixelsNear(picture, label, Colors::White), 200);
}

TEST_F(WindowGameTest, AGivenLevelIsSavedBeforeStartUp) {
    Start(WindowGameSettings{.LevelIndex = 3});
    ASSERT_TRUE(RunUntil("InitState"));
    EXPECT_EQ(game->Game()->Storage().LevelIndex.Value(), 3);
    EXPECT_EQ(prefs.GetInt(StorageKeyOf("LevelIndex"), -1), 3);
}

// The top line of the window, where the notice sits, in a picture taken once the game runs.
Color TopLineColour(Runtime& runtime, const std::filesystem::path& shot) {
    runtime.RequestScreenshot(shot.string());
    runtime.StepOnce();
    return Image::LoadPng(shot.string()).At(270, 4);
}

TEST_F(WindowGameTest, APlayerWhoseProgressIsNotSavedIsToldSoAtTheTop) {
    const Color band = HudPalette{}.TextOutline;  // as the shipped hud.json has it
    const auto save = dir.Path() / "prefs.db";
    PrefsStore firstCopy(save);
    prefs = PrefsStore(save);
    ASSERT_EQ(prefs.State(), PrefsStore::SaveState::OtherCopy);
    Start();
    ASSERT_TRUE(RunUntil("GameState"));
    EXPECT_EQ(TopLineColour(*runtime, dir.Path() / "told.png"), band);
}

// A write that fails while playing is kept; the notice shows until a later frame has made it.
TEST_F(WindowGameTest, AFailedSaveIsMadeAgainByALaterFrameAndTheNoticeGoes) {
    const Color band = HudPalette{}.TextOutline;
    test::FaultVfs vfs;
    const auto save = dir.Path() / "prefs.db";
    prefs = PrefsStore(save);
    Start();
    ASSERT_TRUE(RunUntil("GameState"));
    ASSERT_TRUE(prefs.WaitForWrites());
    vfs.Arm(test::Fault::Busy);
    prefs.SetInt("COINS", 77);
    EXPECT_FALSE(prefs.WaitForWrites());
    EXPECT_EQ(TopLineColour(*runtime, dir.Path() / "retrying.png"), band);
    vfs.Disarm();
    runtime->StepOnce();
    EXPECT_TRUE(prefs.WaitForWrites());
    EXPECT_EQ(prefs.State(), PrefsStore::SaveState::Saving);
    EXPECT_EQ(test::Query(save, "SELECT value FROM prefs WHERE key = 'COINS'"), (test::Rows{{"77"}}));
    EXPECT_NE(TopLineColour(*runtime, dir.Path() / "saved.png"), band);
}

TEST_F(WindowGameTest, WhileSavingWorksNoNoticeShows) {
    const Color band = HudPalette{}.TextOutline;  // as the shipped hud.json has it
    Start();
    ASSERT_TRUE(RunUntil("GameState"));
    EXPECT_NE(TopLineColour(*runtime, dir.Path() / "quiet.png"), band);
}

}  // namespace
}  // namespace cf
