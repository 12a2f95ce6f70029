#pragma once

#include <cstdint>
#include <optional>

#include "app/battle/BoardLook.h"
#include "app/battle/IPlayerBot.h"
#include "app/content/BotPaceSettings.h"
#include "engine/core/Random.h"

namespace cf {

// Plays like a new player rather than an eager one: it reads the board as the greedy bot does
// (rescue, conquest, regroup) but at a person's pace and with a person's aim. It looks every
// LookSeconds; when a look finds something to do it waits a reaction time, looks again and gives
// the order it sees then. After letting go it gives no new attack for a few seconds, though a
// cell about to be taken is still answered. Now and then it misses such a cell, or attacks
// another worthwhile cell than the best. Its draws come from a source of
// its own, seeded from the run's seed on a stream of its own, so the rules' sequence is the one
// every other bot sees and a seed plays one game, headless or in a window.
class CasualBot final : public IPlayerBot {
public:
    // Moves the bot's stream away from the rules' for the same seed.
    static constexpr std::uint64_t STREAM = 0xC2B2AE3D27D4EB4Full;

    CasualBot(const CasualBotPace& pace, std::uint64_t seed);

    void Think(BotBoard& board) override;

private:
    enum class Phase {
        Watching,  // looks every LookSeconds until something is worth doing
        Reacting,  // has seen something, presses at _pressAt
        Dragging,  // the finger is playing the order
    };
    // What a reaction is to.
    enum class Intent {
        Rescue,  // a cell about to be taken, seen between orders: a rescue or nothing
        Any,     // the next order, threats first
        Attack,  // the next order, threats missed
    };

    void Watch(const BotBoard& board, double now);
    void React(Intent intent, double now);
    std::optional<BotOrder> Choose(const BotBoard& board);
    double Draw(const SecondsRange& range);
    bool Chance(double chance);

    CasualBotPace _pace;
    Random _random;
    Phase _phase = Phase::Watching;
    Intent _intent = Intent::Any;
    double _nextLook = 0.0;   // game seconds
    double _nextOrder = 0.0;  // game seconds: the pause after the last order is over
    double _pressAt = 0.0;    // game seconds
};

}  // namespace cf
