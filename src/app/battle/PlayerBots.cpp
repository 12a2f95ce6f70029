#include "app/battle/PlayerBots.h"

#include "app/battle/GreedyBot.h"

namespace cf {

std::unique_ptr<IPlayerBot> PlayerBots::Create(std::string_view name) {
    if (name == "greedy") return std::make_unique<GreedyBot>();
    if (name == "idle") return std::make_unique<IdleBot>();
    return nullptr;
}

std::vector<std::string> PlayerBots::Names() { return {"greedy", "idle"}; }

}  // namespace cf
