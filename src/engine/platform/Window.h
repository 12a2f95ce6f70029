#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/SdlHandles.h"

namespace cf {

struct WindowOptions {
    int Width = 540;    // window units; portrait by default
    int Height = 960;
    std::string Title = "cellfront";
    bool Resizable = true;
    bool Hidden = false;  // for tools that only want screenshots
};

// The game's one window. Needs a live SdlContext with video; destroy it before the context.
// Sizes come in two units: window units (what the OS calls the window size) and pixels (the
// drawable size, larger on high-DPI screens). Everything the game draws and every pointer
// position the input layer reports is in pixels.
class Window {
public:
    // Null, with the reason logged, when the window can't be made.
    static std::unique_ptr<Window> Create(const WindowOptions& options = {});

    SDL_Window* Raw() const { return _window.get(); }
    std::uint32_t Id() const { return _id; }

    glm::ivec2 PixelSize() const { return _pixelSize; }
    glm::ivec2 UnitSize() const { return _unitSize; }
    // Pixels per window unit on each axis; multiplies mouse coordinates into pixels.
    glm::vec2 PixelsPerUnit() const;

    // Reads the sizes again; the event pump calls it when the window was resized.
    void RefreshSize();
    void SetTitle(const std::string& title);

private:
    explicit Window(SdlPtr<SDL_Window> window);

    SdlPtr<SDL_Window> _window;
    std::uint32_t _id = 0;
    glm::ivec2 _pixelSize{0};
    glm::ivec2 _unitSize{0};
};

}  // namespace cf
