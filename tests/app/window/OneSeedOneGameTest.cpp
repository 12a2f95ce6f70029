#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "WindowGameFixture.h"
#include "app/ContentFixtures.h"
#include "app/game/HeadlessGame.h"

namespace cf {
namespace {

using nlohmann::json;

constexpr std::uint64_t SEED = 1;

struct BotCase {
    const char* Bot;
    int Level;  // a level the bot wins in well under a minute
    std::size_t EnemyDecisions;  // at least this many on the way: the rules' source was drawn from
};

// The game's events up to the level's end, without what legitimately differs between a window
// and a headless run: the frame and the clocks (the window's loading screen comes first) and the
// network time, which only the window asks for.
std::vector<json> GameEvents(const std::filesystem::path& path) {
    std::vector<json> events;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        json event = json::parse(line);
        const std::string name = event.value("event", "");
        if (name == "network_time" || name == "new_day") continue;
        event.erase("frame");
        event.erase("game_time");
        event.erase("unscaled_time");
        events.push_back(std::move(event));
        if (name == "level_completed") break;
    }
    return events;
}

std::size_t Count(const std::vector<json>& events, const std::string& name) {
    return static_cast<std::size_t>(
        std::count_if(events.begin(), events.end(), [&](const json& e) { return e.value("event", "") == name; }));
}

// Equal, but for the last bits of measured times: the window's run starts its game later, so its
// clocks round differently.
bool SameEvent(const json& a, const json& b) {
    if (a.is_number_float() || b.is_number_float())
        return a.is_number() && b.is_number() && std::abs(a.get<double>() - b.get<double>()) < 1e-4;
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto field = a.begin(); field != a.end(); ++field)
            if (!b.contains(field.key()) || !SameEvent(field.value(), b.at(field.key()))) return false;
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameEvent(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

bool Has(const std::filesystem::path& path, const std::string& name) { return Count(GameEvents(path), name) > 0; }

// The window draws, shakes, throws confetti and pops emoji; none of that may change what the
// enemy decides, nor what a bot that draws at random chooses, so one seed plays one game whether
// it is watched or not.
class OneSeedOneGame : public ::testing::TestWithParam<BotCase> {};

TEST_P(OneSeedOneGame, TheWindowAndAHeadlessRunOfASeedLogTheSameGame) {
    const BotCase& bot = GetParam();
    const GameContentLoad content = GameContentLoader::Load(testing::ShippedContent());
    const testing::TempDir dir;

    GameRunRequest headless;
    headless.ContentDir = testing::ShippedContent();
    headless.LevelIndex = bot.Level;
    headless.Seed = SEED;
    headless.Bot = bot.Bot;
    headless.Publisher.Ads = AdsMode::Simulated;
    headless.Publisher.ContentDir = headless.ContentDir.string();
    headless.EventLogPath = dir.Path() / "headless.jsonl";
    ASSERT_TRUE(HeadlessGame::Play(content.Content, headless, [](const LevelReport&) {}));

    testing::WindowGameWorld window(testing::WindowGameWorld::DummyWindow(SEED));
    ASSERT_NE(window.runtime, nullptr);
    ASSERT_FALSE(window.runtime->GetPlatform().IsHeadless());
    const std::filesystem::path windowLog = dir.Path() / "window.jsonl";
    window.Start(WindowGameSettings{.LevelIndex = bot.Level, .Bot = bot.Bot, .EventLogPath = windowLog});
    for (int frame = 0; frame < 60 * 60 && !Has(windowLog, "level_completed"); frame += 60) window.Frames(60);

    const std::vector<json> expected = GameEvents(headless.EventLogPath);
    const std::vector<json> seen = GameEvents(windowLog);
    ASSERT_GE(Count(expected, "enemy_decision"), bot.EnemyDecisions);
    ASSERT_EQ(Count(seen, "level_completed"), 1u);
    for (std::size_t i = 0; i < std::min(expected.size(), seen.size()); ++i)
        ASSERT_TRUE(SameEvent(seen[i], expected[i]))
            << "the runs part at event " << i << ":\n window   " << seen[i] << "\n headless " << expected[i];
    EXPECT_EQ(seen.size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(Bots, OneSeedOneGame, ::testing::Values(BotCase{"greedy", 1, 2}, BotCase{"casual", 0, 1}),
                         [](const ::testing::TestParamInfo<BotCase>& param) { return std::string(param.param.Bot); });

}  // namespace
}  // namespace cf
