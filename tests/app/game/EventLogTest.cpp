#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game/EventLog.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UiButton.h"
#include "game/control/CellsAttacker.h"
#include "game/control/MapCellHandle.h"
#include "game/control/SelectionData.h"
#include "game/economy/RestartButtonUI.h"
#include "game/economy/RestartMenuUI.h"
#include "game/economy/ShopButtonUI.h"
#include "game/economy/ShopCellUI.h"
#include "game/economy/ShopManager.h"
#include "game/economy/ShopWindowUI.h"
#include "game/economy/UpgradeBarUI.h"
#include "game/economy/UpgradeCardUI.h"
#include "game/fixtures/BattleFixture.h"
#include "game/fixtures/FlowFixture.h"
#include "game/flow/DVR.h"
#include "game/frontend/hud/AdOverlayUI.h"
#include "game/units/ITurnAnalytics.h"
#include "publisher/TempDir.h"

namespace cf {
namespace {

using nlohmann::json;

// Every line written, parsed (keeping the order of the fields when asked); a line that is no
// JSON object fails the test.
template <class Json = json>
std::vector<Json> Lines(const std::string& text) {
    std::vector<Json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        Json parsed = Json::parse(line, nullptr, false);
        EXPECT_TRUE(parsed.is_object()) << "not a JSON object: " << line;
        lines.push_back(std::move(parsed));
    }
    return lines;
}

// The index of the first line from `from` on whose fields include all of `fields`; npos: none.
std::size_t Find(const std::vector<json>& lines, const json& fields, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        bool all = true;
        for (const auto& [key, value] : fields.items()) all = all && lines[i].contains(key) && lines[i][key] == value;
        if (all) return i;
    }
    return std::string::npos;
}

std::vector<std::string> StatesEntered(const std::vector<json>& lines) {
    std::vector<std::string> states;
    for (const json& line : lines)
        if (line["event"] == "state_entered") states.push_back(line["state"]);
    return states;
}

bool RunUntil(testing::FlowWorld& world, const std::string& state, double seconds) {
    for (double left = seconds; left > 0.0 && world.State() != state; left -= testing::FlowWorld::STEP) world.Frame();
    return world.State() == state;
}

// The whole game on the flow fixture's two small levels, with a log watching it from before
// the start-up.
struct LoggedGame : testing::FlowWorld {
    explicit LoggedGame(testing::FlowOptions flowOptions = {}) : FlowWorld(std::move(flowOptions)) {}

    void StartLogged() {
        log->Watch(*game);
        game->Start(log->StateEnteredListener());
    }

    // The player drags from `from` to `to` and lets go, as a finger would.
    void Drag(std::string_view from, std::string_view to) {
        Press(ScreenPoint(Cell(from)));
        Move(ScreenPoint(Cell(to)));
        Release(ScreenPoint(Cell(to)));
    }

    std::vector<json> Written() const { return Lines(out.str()); }

    std::ostringstream out;
    std::unique_ptr<EventLog> log = std::make_unique<EventLog>(out, runtime->GetTime());
};

// A first level from the start-up to the win screen: the states in order, the level, the
// player's drag as an attack turn, the capture it brings, the win, the coins for the units
// left, the win screen's advert, each line stamped with the frame and both clocks.
TEST(EventLogTest, AWonFirstLevelIsWrittenFromTheStartUpToTheWinScreen) {
    LoggedGame world;
    world.StartLogged();
    ASSERT_EQ(world.State(), "GameState");
    world.Frames(3);
    world.Drag("home", "camp");
    ASSERT_TRUE(RunUntil(world, "ResultState", 20.0));
    world.RunFor(1.0);
    const std::vector<json> lines = world.Written();

    EXPECT_EQ(StatesEntered(lines),
              (std::vector<std::string>{"InitState", "LoadLevelState", "NetworkReachabilityState", "OfflineEarningState",
                                        "MainMenuState", "GameState", "LevelendCoinsState", "PreResultState",
                                        "LevelEndIntersitialState", "ResultState"}));

    const std::size_t loading = Find(lines, {{"event", "state_entered"}, {"state", "LoadLevelState"}});
    const std::size_t built = Find(lines, {{"event", "level_built"}});
    ASSERT_NE(built, std::string::npos);
    EXPECT_GT(built, loading) << "the level is built by the loading state";
    EXPECT_EQ(lines[built]["level_index"], 0);
    EXPECT_EQ(lines[built]["name"], "flow duel");
    EXPECT_TRUE(lines[built]["file"].get<std::string>().ends_with("flow_duel.json")) << lines[built];
    EXPECT_NE(Find(lines, {{"event", "analytics"}, {"kind", "progression"}, {"name", "Level 0"}, {"status", "Start"}}),
              std::string::npos);

    const std::size_t turn = Find(lines, {{"event", "analytics"}, {"name", "Level:Turn:Attack:0"}});
    const std::size_t capture =
        Find(lines, {{"event", "capture"}, {"cell", "camp"}, {"old_owner", "Enemy_1"}, {"new_owner", "Player"}});
    const std::size_t completed = Find(lines, {{"event", "level_completed"}, {"level_index", 0}, {"won", true}});
    const std::size_t levelEnd = Find(lines, {{"event", "state_entered"}, {"state", "LevelendCoinsState"}});
    const std::size_t coins = Find(lines, {{"event", "coins_changed"}, {"old", 0}, {"new", 20 - 5 + 4}});
    const std::size_t celebration = Find(lines, {{"event", "state_entered"}, {"state", "PreResultState"}});
    ASSERT_NE(turn, std::string::npos) << "the drag was an attack turn";
    const std::size_t order = Find(lines, {{"event", "player_order"}, {"to", "camp"}, {"attack", true}});
    ASSERT_NE(order, std::string::npos) << "the game's own launcher is watched";
    EXPECT_EQ(lines[order]["from"], json::array({"home"}));
    EXPECT_LT(order, capture);
    ASSERT_NE(capture, std::string::npos);
    ASSERT_NE(completed, std::string::npos);
    ASSERT_NE(coins, std::string::npos);
    EXPECT_LT(turn, capture);
    EXPECT_LT(capture, completed);
    EXPECT_LT(completed, levelEnd);
    EXPECT_LT(levelEnd, coins);
    EXPECT_LT(coins, celebration) << "the units' coins are paid before the celebration";
    EXPECT_EQ(Find(lines, {{"event", "coins_changed"}}), coins) << "loading the saved game changes no coins";
    // The win screen asks for its interstitial as it opens; without adverts the back end says no.
    const std::size_t advert =
        Find(lines, {{"event", "advert_requested"}, {"kind", "interstitial"}, {"place", "level_win"}});
    ASSERT_NE(advert, std::string::npos);
    EXPECT_GT(advert, celebration);
    EXPECT_EQ(Find(lines, {{"event", "advert_outcome"}, {"place", "level_win"}, {"outcome", "declined"}}), advert + 1);
    EXPECT_EQ(Find(lines, {{"event", "level_completed"}}, completed + 1), std::string::npos) << "the first end only";

    std::uint64_t frame = 0;
    double gameTime = 0.0;
    for (const nlohmann::ordered_json& line : Lines<nlohmann::ordered_json>(world.out.str())) {
        std::vector<std::string> keys;
        for (const auto& item : line.items()) keys.push_back(item.key());
        ASSERT_GE(keys.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4),
                  (std::vector<std::string>{"frame", "game_time", "unscaled_time", "event"}));
        EXPECT_GE(line["frame"].get<std::uint64_t>(), frame);
        EXPECT_GE(line["game_time"].get<double>(), gameTime);
        frame = line["frame"];
        gameTime = line["game_time"];
    }
    EXPECT_EQ(lines[coins]["frame"], lines[celebration]["frame"]) << "the coins and the next state come in one frame";
}

// A long wait without orders lets the enemy take its own turn: the decision names its rule, team and
// cells. The replay after a restart is a new level, and its events are written once.
TEST(EventLogTest, EnemyTurnsAndTheRebuiltLevelAfterARestartAreWritten) {
    LoggedGame world;
    world.StartLogged();
    world.RunFor(61.0);
    world.Tap(world.Screens().RestartButton->Button());
    ASSERT_EQ(world.State(), "RestartState");
    world.RunFor(1.0);  // the menu's buttons answer once it is in
    world.Tap(world.Screens().RestartMenu->RestartButton());
    ASSERT_TRUE(RunUntil(world, "GameState", 5.0));
    world.Frames(3);
    world.Drag("home", "camp");
    world.RunFor(3.0);
    const std::vector<json> lines = world.Written();

    const std::size_t decision = Find(lines, {{"event", "enemy_decision"}});
    ASSERT_NE(decision, std::string::npos);
    EXPECT_EQ(lines[decision]["kind"], "turn");
    EXPECT_EQ(lines[decision]["team"], "Enemy_1");
    EXPECT_EQ(lines[decision]["from"], "camp");
    EXPECT_TRUE(lines[decision]["to"] == "home" || lines[decision]["to"] == "spare") << lines[decision];

    const std::size_t first = Find(lines, {{"event", "level_built"}});
    const std::size_t second = Find(lines, {{"event", "level_built"}}, first + 1);
    ASSERT_NE(second, std::string::npos) << "the restart builds the level again";
    EXPECT_EQ(lines[second]["name"], "flow duel");
    const json captureOfCamp = {{"event", "capture"}, {"cell", "camp"}, {"new_owner", "Player"}};
    const std::size_t capture = Find(lines, captureOfCamp, second);
    ASSERT_NE(capture, std::string::npos);
    EXPECT_EQ(Find(lines, captureOfCamp, capture + 1), std::string::npos);
}

// A log that starts watching a game already at play hears the state machine itself and the
// level already built, without a line for its building.
TEST(EventLogTest, AGameWatchedOnceAtPlayIsHeardFromThenOn) {
    LoggedGame world;
    world.Start();
    world.log->Watch(*world.game);
    world.Frames(3);
    world.Drag("home", "camp");
    ASSERT_TRUE(RunUntil(world, "PreResultState", 20.0));
    const std::vector<json> lines = world.Written();

    EXPECT_EQ(StatesEntered(lines), (std::vector<std::string>{"LevelendCoinsState", "PreResultState"}));
    EXPECT_EQ(Find(lines, {{"event", "level_built"}}), std::string::npos);
    EXPECT_NE(Find(lines, {{"event", "capture"}, {"cell", "camp"}}), std::string::npos);
    EXPECT_NE(Find(lines, {{"event", "level_completed"}, {"won", true}}), std::string::npos);
    EXPECT_NE(Find(lines, {{"event", "coins_changed"}, {"old", 0}, {"new", 19}}), std::string::npos);
}

// The log may go first: the listener handed to the state machine and every subscription end
// with it, and the game plays on. The game may go first too: the log then hears nothing more.
TEST(EventLogTest, EitherTheLogOrTheGameMayGoFirst) {
    {
        LoggedGame world;
        world.StartLogged();
        world.log.reset();
        const std::size_t written = world.out.str().size();
        world.Frames(3);
        world.Drag("home", "camp");
        ASSERT_TRUE(RunUntil(world, "ResultState", 20.0));
        EXPECT_EQ(world.out.str().size(), written);
    }
    {
        LoggedGame world;
        world.StartLogged();
        world.game.reset();
        world.Frames(3);
        const std::size_t written = world.out.str().size();
        world.log.reset();
        EXPECT_EQ(world.out.str().size(), written);
    }
}

// A file that can't be made is named in the report, and the run goes on without a log; one
// that can is written line by line, as the run goes.
TEST(EventLogTest, AFileThatCannotBeOpenedIsReportedAndTheGamePlaysOn) {
    testing::TempDir dir;
    const std::filesystem::path bad = dir.Path() / "missing" / "events.jsonl";
    LogCapture captured;
    testing::FlowWorld world;
    EventLog log(bad, world.runtime->GetTime());
    EXPECT_TRUE(captured.Contains("EventLog: can't open '" + bad.string() + "' for writing")) << bad;
    EXPECT_FALSE(log.IsWriting());
    log.Watch(*world.game);
    world.game->Start(log.StateEnteredListener());
    EXPECT_EQ(world.State(), "GameState");
    world.RunFor(1.0);
    EXPECT_FALSE(std::filesystem::exists(bad));

    const std::filesystem::path good = dir.Path() / "events.jsonl";
    Time time;
    EventLog fileLog(good, time);
    EXPECT_TRUE(fileLog.IsWriting());
    fileLog.StateEnteredListener()("InitState");
    std::ifstream in(good);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<json> lines = Lines(written);
    ASSERT_EQ(lines.size(), 1u) << "flushed at once";
    EXPECT_EQ(lines[0]["state"], "InitState");
}

// A stream that stops taking lines is reported once, and nothing more is tried. A name that
// is no valid UTF-8 is still written, as a JSON line.
TEST(EventLogTest, ABrokenStreamIsReportedOnceAndBadTextIsStillWritten) {
    Time time;
    time.BeginFrame(0.0625);
    time.SetTimeScale(0.5f);
    time.BeginFrame(0.0625);
    std::ostringstream out;
    EventLog log(out, time);
    log.StateEnteredListener()("Init\xff");
    const std::vector<json> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (json{{"frame", 2},
                              {"game_time", 0.09375},
                              {"unscaled_time", 0.125},
                              {"event", "state_entered"},
                              {"state", "Init\xEF\xBF\xBD"}}));

    std::ostream broken(nullptr);
    EventLog brokenLog(broken, time);
    EventLog::StateListener listener = brokenLog.StateEnteredListener();
    LogCapture captured;
    listener("InitState");
    listener("LoadLevelState");
    EXPECT_EQ(captured.Lines(), std::vector<std::string>{"EventLog: writing to its stream failed; no more events are written"});
    EXPECT_FALSE(brokenLog.IsWriting());
}

// What coins buy: an upgrade step with coins and one with a video on the main menu, then in the
// shop a skin got with a video and worn on leaving.
TEST(EventLogTest, UpgradesBoughtAndSkinsObtainedAndWornAreWritten) {
    testing::ScopedValue upgradeStart(DVR::UPGRADE_START, 0.0);
    LoggedGame world({.StoredLevelIndex = 1, .StoredCoins = 10, .Adverts = true, .RewardSkin = true});
    world.StartLogged();
    ASSERT_EQ(world.State(), "MainMenuState");
    auto watchAdvert = [&] {
        AdOverlayUI& advert = *world.game->HeadsUpDisplay().AdOverlay;
        ASSERT_TRUE(advert.IsShowing());
        world.RunFor(advert.Remaining() + 0.5);
        world.Tap(advert.CloseButton());
        world.RunFor(0.5);
    };
    UpgradeBarUI& bar = *world.Screens().UpgradeBar;
    world.Tap(bar.Cards()[0]->Button());  // ends the first-visit hint
    world.Tap(bar.Cards()[0]->Button());
    world.Tap(bar.Cards()[1]->Button());
    watchAdvert();
    world.Tap(world.Screens().ShopButton->Button());
    ASSERT_EQ(world.State(), "ShopState");
    ShopWindowUI& shop = *world.game->Shop().Window();
    world.Tap(shop.Cells().at(1)->Button());
    world.RunFor(1.0);
    world.Tap(shop.EquipButton());
    watchAdvert();
    world.Tap(shop.BackButton());

    std::vector<json> lines;
    for (json& line : world.Written()) {
        const std::string event = line["event"];
        if (event != "upgrade_bought" && !event.starts_with("skin_")) continue;
        for (const char* stamp : {"frame", "game_time", "unscaled_time"}) line.erase(stamp);
        lines.push_back(line);
    }
    const int reward = testing::FlowWorld::REWARD_SKIN;
    EXPECT_EQ(lines, (std::vector<json>{
                         {{"event", "upgrade_bought"}, {"kind", "PowerStart"}, {"level", 1}, {"with", "coins"}},
                         {{"event", "upgrade_bought"}, {"kind", "TroopsGrowth"}, {"level", 1}, {"with", "advert"}},
                         {{"event", "skin_obtained"}, {"id", reward}, {"way", "shop"}},
                         {{"event", "skin_worn"}, {"id", reward}},
                     }));
}

// A loot found by the player's drag is written once its coins have landed, with the coins paid,
// right after the coin counter's change.
TEST(EventLogTest, LootFoundByThePlayerIsWrittenWithItsCoins) {
    LoggedGame world({.Levels = "flow_loot_levels.json"});
    world.StartLogged();
    ASSERT_EQ(world.State(), "GameState");
    world.Drag("home", "flying");
    world.RunFor(6.0);
    const std::vector<json> lines = world.Written();
    const std::size_t loot = Find(lines, {{"event", "loot_opened"}, {"cell", "flying"}, {"coins", 17}});
    ASSERT_NE(loot, std::string::npos);
    EXPECT_EQ(Find(lines, {{"event", "coins_changed"}, {"old", 0}, {"new", 17}}), loot - 1);
    EXPECT_EQ(Find(lines, {{"event", "loot_opened"}}, loot + 1), std::string::npos);
}

// Each bonus is written as it is offered and once as it goes, taken or expired, with its kind,
// its cell and whether it is a trait: the growth 20 s in, taken by a tap on its cell, and the
// next one 30 s later, left to expire.
TEST(EventLogTest, BonusesAreWrittenAsTheyAreOfferedTakenAndExpire) {
    LoggedGame world({.Adverts = true, .Levels = "flow_bonus_levels.json"});
    world.StartLogged();
    ASSERT_EQ(world.State(), "GameState");
    world.RunFor(20.1);
    world.Tap(world.ScreenPoint(world.Cell("home")));
    world.WatchAdvert();
    world.RunFor(41.0);
    const std::vector<json> lines = world.Written();
    const json growth = {{"kind", "Multiply"}, {"cell", "home"}, {"trait", false}};
    const auto line = [&growth](const char* event) {
        json fields = growth;
        fields["event"] = event;
        return fields;
    };
    const std::size_t offered = Find(lines, line("bonus_spawned"));
    const std::size_t taken = Find(lines, line("bonus_taken"));
    ASSERT_NE(taken, std::string::npos);
    EXPECT_LT(offered, taken);
    EXPECT_LT(Find(lines, {{"event", "advert_outcome"}, {"place", "buff_rwdx"}, {"outcome", "shown"}}), taken);
    const std::size_t again = Find(lines, line("bonus_spawned"), offered + 1);
    ASSERT_NE(again, std::string::npos);
    EXPECT_GT(again, taken);
    const std::size_t expired = Find(lines, line("bonus_expired"));
    ASSERT_NE(expired, std::string::npos);
    EXPECT_GT(expired, again);
    EXPECT_EQ(Find(lines, {{"event", "bonus_taken"}}, taken + 1), std::string::npos) << "taken once";
    EXPECT_EQ(Find(lines, {{"event", "bonus_expired"}}, expired + 1), std::string::npos) << "expired once";
}

class SilentTurns final : public ITurnAnalytics {
public:
    void TrackTurn(bool, float) override {}
};

// The launcher's orders: the cells whose stacks went, the target, and whether it was an attack
// or a merge. A release that sent nothing (the only attacker's stack had just left) is no order.
TEST(EventLogTest, PlayerOrdersNameTheirCellsAndWhetherTheyAttack) {
    testing::BattleWorld world;
    world.Build(testing::Arena(0.0f, {{"a", "Player", 5, 0, 0},
                                      {"b", "Player", 3, 3, 0},
                                      {"camp", "Enemy_1", 4, 0, 10},
                                      {"own", "Player", 2, 12, 0}}));
    SelectionData selection;
    SilentTurns turns;
    CellsAttacker attacker(selection, world.time, turns);
    std::ostringstream out;
    EventLog log(out, world.time);
    log.WatchOrders(attacker);
    auto order = [&](std::vector<std::string> attackers, const std::string& target) {
        selection.IsSelection.SetValue(true);
        selection.Attackers.Clear();
        for (const auto& name : attackers) selection.Attackers.Add(MapCellHandle(&world.Cell(name)));
        selection.Target.SetValue(MapCellHandle(&world.Cell(target)));
        selection.IsSelection.SetValue(false);
    };
    order({"a", "b"}, "camp");
    world.Frames(2);
    order({"own"}, "a");
    order({"b"}, "own");
    order({"camp"}, "own");

    std::vector<json> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2u);
    for (json& line : lines) {
        EXPECT_EQ(line["event"], "player_order");
        for (const char* stamp : {"frame", "game_time", "unscaled_time", "event"}) line.erase(stamp);
    }
    EXPECT_EQ(lines[0], (json{{"from", json::array({"a", "b"})}, {"to", "camp"}, {"attack", true}}));
    EXPECT_EQ(lines[1], (json{{"from", json::array({"own"})}, {"to", "a"}, {"attack", false}}));
}

}  // namespace
}  // namespace cf
