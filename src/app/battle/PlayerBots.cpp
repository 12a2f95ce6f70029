/*
 * Maps a name to a new bot; only the casual one uses the pace and the seed.
 */
#include "app/battle/PlayerBots.h"

#include "app/battle/CasualBot.h"
#include "app/battle/GreedyBot.h"
#include "app/content/BotPaceSettings.h"

namespace cf {

std::unique_ptr<IPlayerBot> PlayerBots::Create(std::string_view name, const BotPaceSettings& pace, std::uint64_t seed) {
    if (name == "greedy") return std::make_unique<GreedyBot>();
    if (name == "casual") return std::make_unique<CasualBot>(pace.Casual, seed);
    if (name == "idle") return std::make_unique<IdleBot>();
    return nullptr;
}

// Keep in step with the names Create() compares, which are case-sensitive.
std::vector<std::string> PlayerBots::Names() { return {"greedy", "casual", "idle"}; }

}  // namespace cf
