/*
 * The newest object becomes `instance`; an older one destroyed later leaves that pointer alone.
 */
#include "game/frontend/services/DebugInstance.h"

namespace cf {

DebugInstance::DebugInstance(GameStorage& storage, PrefsStore& prefs) : gameStorage(storage), Prefs(prefs) {
    instance = this;
}

DebugInstance::~DebugInstance() {
    if (instance == this) instance = nullptr;
}

}  // namespace cf
