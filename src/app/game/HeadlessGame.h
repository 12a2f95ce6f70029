#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "publisher/PublisherServices.h"

namespace cf {

struct GameContent;

// What to play of the whole game without a window.
struct GameRunRequest {
    std::filesystem::path ContentDir;  // the content folder the game was loaded from
    std::filesystem::path PrefsPath;   // the saved game it plays on and saves to; empty: in memory
    std::optional<int> LevelIndex;     // set: saved as the level index before start-up
    int Levels = 1;                    // levels played (a lost level and its replay are two)
    std::uint64_t Seed = 1;
    std::string Bot = "greedy";        // plays the levels; a name known to PlayerBots
    double TimeLimit = 600.0;          // game seconds a level may last before the run gives up
    std::optional<std::uint64_t> Frames;  // stop after this many frames
    PublisherSettings Publisher;
    std::filesystem::path EventLogPath;  // non-empty: every event of the game, one JSON line each
    bool Offline = false;              // the device has no network all run long
    bool BuysUpgrades = true;            // the bot buys the upgrades its coins pay for
};

// How one level went. Won unset: undecided when the run ended.
struct LevelReport {
    int LevelIndex = 0;
    std::optional<bool> Won;
    double GameSeconds = 0.0;  // from the start of play to the decision
    int CoinsAfter = 0;        // once the level-end chain has paid out

    // "level 3 won in 41.2 s, coins 350"
    std::string Line() const;
};

// The whole game on a headless runtime: the game's services and state machine as a windowed run
// builds them, with a bot for the person, who taps through the menus, windows and adverts and
// plays the levels through the pointer. Deterministic for the seed and the saved game.
class HeadlessGame {
public:
    HeadlessGame() = delete;

    // Plays until `request.Levels` levels have been played and paid out, telling `onLevel` of each.
    // False, with the reason logged, when the bot is unknown, the engine can't start, a level
    // outlasts the time limit, the frame limit is reached first, or the flow stops moving.
    static bool Play(const GameContent& content, const GameRunRequest& request,
                     const std::function<void(const LevelReport&)>& onLevel);
};

}  // namespace cf
