/*
 * Creates an SDL window and keeps its size in units and pixels, so the size getters make no SDL
 * calls. Both sizes are read at construction and stay unchanged until RefreshSize runs again.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"

namespace cf {

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SdlPtr<SDL_Window> window(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, options.Width, options.Height, flags));
    if (!window) {
        Log::Errorf("Can't create the window '{}' ({}x{}): {}", options.Title, options.Width, options.Height,
                    SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(std::move(window)));
}

// The id is read from the member, which is declared before it and so already initialised.
Window::Window(SdlPtr<SDL_Window> window) : _window(std::move(window)), _id(SDL_GetWindowID(_window.get())) {
    RefreshSize();
}

glm::vec2 Window::PixelsPerUnit() const {
    // A zero unit size would divide by zero, so the ratio falls back to 1. Otherwise 1080x1920
    // pixels over 540x960 units gives (2, 2).
    if (_unitSize.x <= 0 || _unitSize.y <= 0) return {1.0f, 1.0f};
    return glm::vec2(_pixelSize) / glm::vec2(_unitSize);
}

void Window::RefreshSize() {
    SDL_GetWindowSize(_window.get(), &_unitSize.x, &_unitSize.y);
    SDL_GetWindowSizeInPixels(_window.get(), &_pixelSize.x, &_pixelSize.y);
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(_window.get(), title.c_str()); }

}  // namespace cf
