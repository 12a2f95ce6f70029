/*
 * Moves pixels between PNG files, SDL surfaces and a tightly packed RGBA buffer. Loading reads a
 * surface through SDL_image and passes it to FromSurface; saving wraps the buffer in a surface
 * without copying it. Both fetch SDL_image through SdlImage::Get, and log and fail when that gives
 * null.
 */
#include "engine/platform/Image.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/SdlHandles.h"
#include "engine/platform/SdlImage.h"

namespace cf {

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return Colors::Transparent;
    // Widened before multiplying, so a large image can't overflow int. In an image 10 wide, pixel
    // (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &Rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                                   static_cast<std::size_t>(x)) * 4];
    return Color{p[0], p[1], p[2], p[3]};
}

Image Image::FromSurface(SDL_Surface& surface) {
    // RGBA32 names the byte order in memory, so the bytes are R, G, B, A on either endianness.
    SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Errorf("Can't convert a {}x{} surface to RGBA: {}", surface.w, surface.h, SDL_GetError());
        return {};
    }
    Image image;
    image.Width = rgba->w;
    image.Height = rgba->h;
    std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    image.Rgba.resize(row * static_cast<std::size_t>(rgba->h));
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may include padding after the pixels, while Rgba
    // has none.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.Rgba[row * static_cast<std::size_t>(y)], source + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    row);
    return image;
}

Image Image::LoadPng(const std::string& path) {
    const SdlImage* images = SdlImage::Get();
    SdlPtr<SDL_Surface> surface(images ? images->Load(path.c_str()) : nullptr);
    if (!surface) {
        Log::Errorf("Can't read the image '{}': {}", path, images ? SDL_GetError() : "SDL_image is missing");
        return {};
    }
    return FromSurface(*surface);
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Errorf("Can't save an empty image as '{}'", path);
        return false;
    }
    // SDL only reads the pixels here, the const_cast does not let it write them.
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Rgba.data()), Width,
                                                                   Height, 32, Width * 4, SDL_PIXELFORMAT_RGBA32));
    const SdlImage* images = SdlImage::Get();
    if (!surface || !images || images->SavePng(surface.get(), path.c_str()) != 0) {
        Log::Errorf("Can't write the image '{}': {}", path, images ? SDL_GetError() : "SDL_image is missing");
        return false;
    }
    return true;
}

SDL_Rect OpaqueBounds(const Image& image, std::uint8_t minAlpha) {
    // Starts as an inverted box, so the first matching pixel sets all four sides and maxX stays -1
    // when there is none.
    int minX = image.Width, minY = image.Height, maxX = -1, maxY = -1;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            if (image.At(x, y).A > minAlpha) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) return SDL_Rect{0, 0, 0, 0};
    // Both ends are inclusive, hence the + 1: columns 2 to 5 are 4 wide.
    return SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace cf
