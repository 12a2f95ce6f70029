#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/battle/IPlayerBot.h"

namespace cf {

struct BotPaceSettings;

// A player who never touches the screen: the enemy plays alone.
class IdleBot final : public IPlayerBot {
public:
    void Think(BotBoard&) override {}
};

// The bots the command line can name.
class PlayerBots {
public:
    PlayerBots() = delete;

    // "greedy", "casual" or "idle"; null for any other name. `seed` is the run's: a bot that
    // draws at random takes its own stream of it.
    static std::unique_ptr<IPlayerBot> Create(std::string_view name, const BotPaceSettings& pace, std::uint64_t seed);
    static std::vector<std::string> Names();
};

}  // namespace cf
