#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Image.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace cf::testing {

// A canvas drawn by the software renderer at the reference resolution, with the system's font,
// over a plain ground where the map would be. Attach() in SetUp once SDL is up, Detach() in
// TearDown before it goes. Pictures are saved to /tmp to be looked at.
class CanvasPicture {
public:
    static constexpr Color GROUND = Color::FromHex(0x9FD6C0);

    void Attach(Canvas& canvas) {
        _canvas = &canvas;
        _renderer = Renderer::Offscreen({720, 1280});
        ASSERT_NE(_renderer, nullptr);
        _text = TextRenderer::Create(*_renderer);
        canvas.SetTextRenderer(_text.get());
        canvas.SetScreenSize(_renderer->OutputSize());
    }
    void Detach() {
        if (_canvas) _canvas->SetTextRenderer(nullptr);
        _text.reset();
        _renderer.reset();
    }

    // Draws the canvas and saves it as /tmp/<name>.png.
    Image Draw(const std::string& name) {
        _renderer->Clear(GROUND);
        _canvas->Draw(*_renderer);
        Image picture = _renderer->ReadPixels();
        picture.SavePng("/tmp/" + name + ".png");
        return picture;
    }

    static Color At(const Image& picture, const UiRect& rect, glm::vec2 point) {
        const glm::vec2 pixel = rect.ScreenPoint(point);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    static bool Near(Color a, Color b, int tolerance = 10) {
        return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance;
    }

private:
    Canvas* _canvas = nullptr;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<TextRenderer> _text;
};

}  // namespace cf::testing
