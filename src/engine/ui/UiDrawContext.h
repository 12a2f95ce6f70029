#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/ShapeBatch.h"

namespace cf {

class Canvas;
class Renderer;
class SpriteLibrary;
class TextRenderer;
class Texture;

// What a graphic draws with during one Canvas::Draw: the renderer and its text, the canvas's
// sprites, and scratch buffers reused from frame to frame so drawing allocates nothing once
// warmed up. Owned by the canvas; valid only inside the graphic's Draw.
class UiDrawContext {
public:
    Renderer* GetRenderer() const { return _renderer; }
    TextRenderer* Text() const { return _text; }
    Canvas& GetCanvas() const { return *_canvas; }
    // Screen pixels per canvas unit.
    float CanvasScale() const { return _canvasScale; }

    // The sprite of that name, or null (reported once per name) when it can't be had.
    const Texture* Sprite(const std::string& name) const;

    std::vector<glm::vec2>& Outline() { return _outline; }
    std::vector<glm::vec2>& Region() { return _region; }
    std::vector<ColoredVertex>& Triangles() { return _triangles; }
    ShapeBatch& TexturedBatch() { return _textured; }

private:
    friend class Canvas;

    Renderer* _renderer = nullptr;
    TextRenderer* _text = nullptr;
    SpriteLibrary* _sprites = nullptr;
    Canvas* _canvas = nullptr;
    float _canvasScale = 1.0f;
    std::vector<glm::vec2> _outline;
    std::vector<glm::vec2> _region;
    std::vector<ColoredVertex> _triangles;
    ShapeBatch _textured;
};

}  // namespace cf
