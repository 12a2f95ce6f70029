/*
 * Serves exit and more-games requests by passing its stored functions to the shared hook helpers.
 */
#include "publisher/local/LocalPayManager.h"

#include "engine/core/Log.h"
#include "publisher/local/HookCalls.h"

namespace cf {

LocalPayManager::LocalPayManager(std::string moreGamesUrl, std::function<bool(const std::string&)> openUrl,
                                 std::function<void()> quit)
    : _moreGamesUrl(std::move(moreGamesUrl)), _openUrl(std::move(openUrl)), _quit(std::move(quit)) {}

void LocalPayManager::OpenExitGame() {
    Log::Info("No publisher exit dialog on this build; quitting.");
    // An absent quit function leaves the game running with a warning, since RunHook tests it
    // before calling.
    RunHook(_quit, "quit");
}

void LocalPayManager::OpenMoreGame() {
    OpenPage(_openUrl, _moreGamesUrl, "more games");
}

}  // namespace cf
