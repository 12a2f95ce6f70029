/*
 * Passes quitting and vibrating to the injected functions through RunHook, each with its name.
 */
#include "publisher/local/LocalToolManager.h"

#include "publisher/local/HookCalls.h"

namespace cf {

void LocalToolManager::ApplicationExit() {
    RunHook(_quit, "quit");
}

void LocalToolManager::ShockPhone() {
    RunHook(_vibrate, "vibrate");
}

}  // namespace cf
