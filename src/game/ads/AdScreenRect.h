#pragma once

#include "engine/ui/UiRect.h"
#include "publisher/zl/ADResult.h"

namespace cf {

// Where `rect` lies on the screen, as the ad manager takes a native advert's place.
inline Zl::ScreenRect AdScreenRect(const UiRect& rect) {
    const SDL_FRect bounds = rect.ScreenBounds();
    return Zl::ScreenRect{bounds.x, bounds.y, bounds.w, bounds.h};
}

}  // namespace cf
