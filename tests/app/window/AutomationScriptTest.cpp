/*
 * Tests scripted input from text to effect: Parse turns lines into commands and a list of
 * problems, and a ScriptPlayer turns the commands into pointer events on an EventPump or into
 * callbacks. The parser tests take good lines one at a time, then bad lines among good ones. The
 * player tests count frames exactly, so each Update has to come before the PollEvents that shows
 * its effect. The language option at the end is tested apart from the scripts.
 */
#include "app/window/AutomationScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/window/LanguageOption.h"
#include "app/window/ScriptPlayer.h"
#include "engine/platform/EventPump.h"

namespace cf {
namespace {

using Kind = ScriptCommand::Kind;

struct GoodLine {
    std::string Text;
    Kind Type;
    std::vector<glm::vec2> Points;
    double Seconds;
    std::string Words;
};

TEST(AutomationScript, ReadsEveryCommand) {
    const std::vector<GoodLine> cases{
        {"wait 1.5", Kind::Wait, {}, 1.5, ""},
        {"wait 0", Kind::Wait, {}, 0.0, ""},
        {"  tap 10 20.5  ", Kind::Tap, {{10, 20.5f}}, 0.0, ""},
        {"drag 1 2 3 4 0.5", Kind::Drag, {{1, 2}, {3, 4}}, 0.5, ""},
        {"drag 1 2 3 4 5 6 2", Kind::Drag, {{1, 2}, {3, 4}, {5, 6}}, 2.0, ""},
        {"key Escape", Kind::Key, {}, 0.0, "Escape"},
        {"key AC Back", Kind::Key, {}, 0.0, "AC Back"},
        {"screenshot /tmp/a picture.png", Kind::Screenshot, {}, 0.0, "/tmp/a picture.png"},
        {"quit", Kind::Quit, {}, 0.0, ""},
    };
    for (const GoodLine& line : cases) {
        SCOPED_TRACE(line.Text);
        // The added line ending must not leak into the last argument: "key AC Back" still has to
        // give "AC Back", inner space included.
        const AutomationScript script = AutomationScript::Parse(line.Text + "\r\n", "s.txt");
        ASSERT_TRUE(script.Problems.empty()) << script.Problems.front();
        ASSERT_EQ(script.Commands.size(), 1u);
        const ScriptCommand& command = script.Commands.front();
        EXPECT_EQ(command.Type, line.Type);
        EXPECT_EQ(command.Points, line.Points);
        EXPECT_DOUBLE_EQ(command.Seconds, line.Seconds);
        EXPECT_EQ(command.Text, line.Words);
    }
}

TEST(AutomationScript, ReportsBadLinesByNumberAndKeepsTheRest) {
    // A drag takes coordinate pairs and then one duration, so it needs an odd count of at least
    // five numbers. Six numbers make three points and no duration.
    const std::vector<std::string> bad{
        "jump 1 2",        "wait",          "wait -1",      "wait soon",      "wait 1 2",   "tap 1",
        "tap 1 2 3",       "tap 1 x",       "drag 1 2 3",   "drag 1 2 3 4",   "drag 1 2 3 4 0",
        "drag 1 2 3 4 5 6", "drag 1 2 3 4 nan", "key",      "screenshot",     "quit now",
        "key NoSuchKey",
    };
    for (const std::string& line : bad) {
        SCOPED_TRACE(line);
        const AutomationScript script = AutomationScript::Parse("# comment\n\nwait 1\n" + line + "\nquit", "s.txt");
        ASSERT_EQ(script.Problems.size(), 1u);
        EXPECT_EQ(script.Problems.front().rfind("s.txt:4: ", 0), 0u) << script.Problems.front();
        ASSERT_EQ(script.Commands.size(), 2u);
        EXPECT_EQ(script.Commands[1].Type, Kind::Quit);
        EXPECT_EQ(script.Commands[1].Line, 5);
    }
}

TEST(AutomationScript, AMissingFileOrAFolderIsNoScript) {
    EXPECT_FALSE(AutomationScript::Load("/nonexistent/cellfront/script.txt"));
    EXPECT_FALSE(AutomationScript::Load(std::filesystem::temp_directory_path()));
}

// The player on a pump of its own, stepped by hand at 1/60 s.
struct PlayerRun {
    // Declared before the player so that it is built first and destroyed last, since the player's
    // targets are made from it.
    EventPump pump;
    std::vector<std::string> shots;
    int quits = 0;
    ScriptPlayer player;

    // The callbacks capture this, so a PlayerRun has to stay where it was built.
    explicit PlayerRun(std::string_view text)
        : player(AutomationScript::Parse(text, "s.txt"),
                 ScriptTargets{pump, [this](const std::string& path) { shots.push_back(path); }, [this] { ++quits; }}) {}

    const InputState& Frame() {
        player.Update(1.0 / 60.0);
        return pump.PollEvents();
    }
};

TEST(ScriptPlayer, WaitsOnRealTimeThenTaps) {
    PlayerRun run("wait 0.5\ntap 100 200\nscreenshot /tmp/x.png\nquit");
    // Thirty updates of 1/60 s use up the 0.5 s wait. The press then comes on update 31, the
    // release on 32, the screenshot on 33 and the quit on 34.
    for (int frame = 0; frame < 30; ++frame) EXPECT_FALSE(run.Frame().LeftWentDown) << frame;
    const InputState& press = run.Frame();
    EXPECT_TRUE(press.LeftWentDown);
    EXPECT_EQ(press.MousePosition, glm::vec2(100, 200));
    EXPECT_TRUE(run.Frame().LeftWentUp);
    EXPECT_TRUE(run.shots.empty());
    run.Frame();
    EXPECT_EQ(run.shots, std::vector<std::string>{"/tmp/x.png"});
    EXPECT_EQ(run.quits, 0);
    run.Frame();
    EXPECT_EQ(run.quits, 1);
    EXPECT_TRUE(run.player.Finished());
}

TEST(ScriptPlayer, DragsAlongThePolylineOverItsDuration) {
    PlayerRun run("drag 0 0 100 0 100 100 1");
    EXPECT_TRUE(run.Frame().LeftWentDown);
    glm::vec2 middle{};
    // The path is 200 long and takes 1 s, so 30 frames after the press the pointer has gone 100,
    // which is the corner at (100, 0). The button stays held through frame 60 and is released on
    // the next one.
    for (int frame = 1; frame <= 60; ++frame) {
        const InputState& state = run.Frame();
        EXPECT_TRUE(state.LeftHeld) << frame;
        if (frame == 30) middle = state.MousePosition;
    }
    EXPECT_NEAR(middle.x, 100.0f, 0.5f);
    EXPECT_NEAR(middle.y, 0.0f, 0.5f);
    const InputState& release = run.Frame();
    EXPECT_TRUE(release.LeftWentUp);
    EXPECT_EQ(release.MousePosition, glm::vec2(100, 100));
    EXPECT_TRUE(run.player.Finished());
}

TEST(LanguageOption, TakesZhAndEnOnly) {
    EXPECT_EQ(LanguageOption::Parse("zh"), Language::ChineseSimplified);
    EXPECT_EQ(LanguageOption::Parse("en"), Language::English);
    // Matching is exact: another case, a region suffix or the full name is refused, and the
    // message from Check names the accepted values.
    for (const char* bad : {"", "fr", "EN", "zh-CN", "english"}) {
        EXPECT_FALSE(LanguageOption::Parse(bad)) << bad;
        EXPECT_NE(LanguageOption::Check(bad).find("zh|en"), std::string::npos) << bad;
    }
    EXPECT_TRUE(LanguageOption::Check("en").empty());
    EXPECT_FALSE(LanguageOption::Override(""));
}

}  // namespace
}  // namespace cf
