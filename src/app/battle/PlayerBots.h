#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/battle/IPlayerBot.h"

namespace cf {

// A player who never touches the screen: the enemy plays alone.
class IdleBot final : public IPlayerBot {
public:
    void Think(BotBoard&) override {}
};

// The bots the command line can name.
class PlayerBots {
public:
    PlayerBots() = delete;

    // "greedy" or "idle"; null for any other name.
    static std::unique_ptr<IPlayerBot> Create(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace cf
