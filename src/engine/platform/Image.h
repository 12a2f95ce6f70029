#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/platform/Color.h"

namespace cf {

// Pixels in memory, 4 bytes per pixel in R, G, B, A order, rows top to bottom. What
// Renderer::ReadPixels gives and what screenshots are written from.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    // Transparent black outside the image.
    Color At(int x, int y) const;

    // A copy of any surface, converted to RGBA.
    static Image FromSurface(SDL_Surface& surface);
    // Empty, with the reason logged, when the file can't be read.
    static Image LoadPng(const std::string& path);
    // False, with the reason logged, when the file can't be written.
    bool SavePng(const std::string& path) const;
};

// Smallest rectangle holding every pixel whose alpha is above `minAlpha`; w = h = 0 when none.
SDL_Rect OpaqueBounds(const Image& image, std::uint8_t minAlpha = 0);

}  // namespace cf
