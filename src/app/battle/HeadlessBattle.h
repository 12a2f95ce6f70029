#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/battle/BattleResult.h"

namespace cf {

struct GameContent;

// What to play without a window.
struct BattleRequest {
    int LevelIndex = 0;          // stored level index (0 is the first level)
    std::uint64_t Seed = 1;      // the run's random seed: the same seed gives the same battle
    std::string Bot = "greedy";  // a name known to PlayerBots
    double TimeLimit = 600.0;    // seconds of game time; the battle is undecided after that
    std::optional<std::uint64_t> Frames;  // stop after this many frames, decided or not
    bool Bonuses = false;                 // the level offers its bonuses and the bot takes them
    std::string ContentDir = "content";   // the content folder, for the publisher's settings
};

// Plays one level in an engine of its own: headless, on the fixed step as fast as the CPU
// allows, deterministic for the seed.
class HeadlessBattle {
public:
    HeadlessBattle() = delete;

    // Undecided at once, with the reason logged, when the bot is unknown or the engine can't start.
    static BattleResult Play(const GameContent& content, const BattleRequest& request);
};

}  // namespace cf
