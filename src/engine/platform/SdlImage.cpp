/*
 * Opens SDL_image at run time and looks up the functions the game calls, keeping the outcome for
 * the rest of the process.
 */
#include "engine/platform/SdlImage.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace cf {

const SdlImage* SdlImage::Get() {
    static SharedLibrary library("libSDL2_image-2.0.so.0");
    // A static's initialiser runs once, so a failure is remembered too and later calls return null
    // without trying or logging again.
    static const std::optional<SdlImage> image = []() -> std::optional<SdlImage> {
        decltype(&IMG_Init) init = nullptr;
        SdlImage found;
        if (!library.Take(init, "IMG_Init") || !library.Take(found.Load, "IMG_Load") ||
            !library.Take(found.SavePng, "IMG_SavePNG")) {
            Log::Warningf("SDL_image can't be used, no picture will be read or written: {}", library.Error());
            return std::nullopt;
        }
        // IMG_Init returns the set of formats that are ready, hence the test of the PNG bit.
        if ((init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            Log::Warningf("SDL_image can't load PNG files: {}", SDL_GetError());
            return std::nullopt;
        }
        return found;
    }();
    return image ? &*image : nullptr;
}

}  // namespace cf
