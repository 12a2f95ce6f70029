/*
 * Hands a URL to the system through SDL_OpenURL(); true means the request was accepted, not that a
 * page was shown.
 */
#include "engine/platform/OpenUrl.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace cf {

bool OpenUrl(const std::string& url) {
    if (url.empty()) {
        Log::Error("Can't open an empty URL");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Errorf("Can't open the URL '{}': {}", url, SDL_GetError());
        return false;
    }
    Log::Infof("Opened the URL '{}'", url);
    return true;
}

}  // namespace cf
