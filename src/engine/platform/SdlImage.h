#pragma once

#include <SDL_image.h>

namespace cf {

// The part of SDL_image the game uses, from the library opened on the first picture read or
// written: it brings the TIFF, JPEG and WebP codecs with it, and a start-up reads no picture
// before its first frame.
struct SdlImage {
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG) SavePng = nullptr;

    // SDL_image with PNG started, opened once; null when it can't be (logged, once).
    static const SdlImage* Get();
};

}  // namespace cf
