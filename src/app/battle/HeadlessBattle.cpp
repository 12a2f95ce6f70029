/*
 * Creates the bot, then a silent runtime, then a session that plays the level, and returns early
 * with a default result if either of the first two fails.
 */
#include "app/battle/HeadlessBattle.h"

#include "app/battle/BattleSession.h"
#include "app/battle/PlayerBots.h"
#include "app/content/GameContent.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace cf {

BattleResult HeadlessBattle::Play(const GameContent& content, const BattleRequest& request) {
    BattleResult result;
    result.LevelIndex = request.LevelIndex;
    result.Seed = request.Seed;
    std::unique_ptr<IPlayerBot> bot = PlayerBots::Create(request.Bot, content.Bots, request.Seed);
    if (!bot) {
        Log::Error("There is no bot called '" + request.Bot + "'");
        return result;
    }
    auto runtime = Runtime::Create(RuntimeOptions::Silent(request.Seed, request.Frames));
    if (!runtime) return result;
    {
        // The inner block destroys the session while the runtime it refers to is still alive.
        BattleSessionHooks hooks;
        hooks.Bonuses = request.Bonuses;
        hooks.ContentDir = request.ContentDir;
        BattleSession session(*runtime, content, request.LevelIndex, std::move(bot), std::move(hooks));
        result = session.Play(request.TimeLimit);
    }
    // The session's result replaced the one prepared above, so the seed is written again.
    result.Seed = request.Seed;
    return result;
}

}  // namespace cf
