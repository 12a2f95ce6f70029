#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cf {

enum class BattleOutcome {
    Won,
    Lost,
    Undecided,  // the time limit came first
};

// How one headless battle went.
struct BattleResult {
    int LevelIndex = 0;         // the stored level index played (0 is the first level)
    std::string LevelName;
    std::uint64_t Seed = 0;
    BattleOutcome Outcome = BattleOutcome::Undecided;
    double GameTime = 0.0;      // seconds of game time from the start of play to the decision
    int Turns = 0;              // orders the player gave
    std::optional<int> BonusesTaken;  // set when the battle offered bonuses

    // "level=3 name=the_wall seed=1 result=won time=84.25 turns=12", then " bonuses=2" when the
    // battle offered bonuses
    std::string Line() const;
};

// "won", "lost", "undecided".
std::string OutcomeName(BattleOutcome outcome);

}  // namespace cf
