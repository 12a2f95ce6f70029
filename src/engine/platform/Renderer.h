#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"
#include "engine/platform/Image.h"
#include "engine/platform/SdlHandles.h"
#include "engine/platform/ShapeBatch.h"
#include "engine/platform/SpriteCache.h"
#include "engine/platform/Texture.h"

namespace cf {

class Window;

struct RendererOptions {
    bool VSync = true;
};

// Where a texture goes and how it is tinted.
struct TextureDraw {
    SDL_FRect Destination{0.0f, 0.0f, 0.0f, 0.0f};  // pixels
    Color Tint = Colors::White;                      // multiplies the texture's colours and alpha
    const SDL_Rect* Source = nullptr;                // part of the texture; null for all of it
    float AngleDegrees = 0.0f;                       // clockwise, around the destination's centre
};

// One texture copy as it was asked for, kept to be drawn again: benchmarks replay a frame's
// copies as the least its picture can cost.
struct RecordedCopy {
    const Texture* Image = nullptr;
    TextureDraw Draw;             // its Source is null; see below
    SDL_Rect Source{0, 0, 0, 0};  // the part of the texture, when HasSource
    bool HasSource = false;
};

// Draws into a window or an off-screen image with SDL_Renderer, in pixels with y down.
// Shapes added to Shapes() wait in one batch and are drawn together; every other drawing call
// draws them first, so the picture keeps the order in which things were asked for. A clear waits
// too, and is dropped when the first thing drawn after it is an opaque copy over the whole
// picture (a software renderer fills every pixel of a clear).
// Lives no longer than its window (or SdlContext for an off-screen one); textures it made
// must go before it.
class Renderer {
public:
    // Accelerated when the system has it, software otherwise (or when SDL_RENDER_DRIVER says
    // so). Null, with the reason logged, when neither works.
    static std::unique_ptr<Renderer> ForWindow(Window& window, const RendererOptions& options = {});
    // A software renderer into an image of `size` pixels: drawing with no window at all.
    static std::unique_ptr<Renderer> Offscreen(glm::ivec2 size);

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Raw() const { return _renderer.get(); }
    glm::ivec2 OutputSize() const;
    std::string_view DriverName() const;
    // Drawing on the processor (SDL's software renderer): blended triangles and turned copies
    // are dear there.
    bool IsSoftware() const { return _software; }

    // Pictures painted once and kept for as long as this renderer lives, for drawers that have no
    // cache of their own (the user interface's images). Straight alpha: a sprite lies over the
    // picture as its shapes would have. Usable only when SpritesSupported().
    SpriteCache& Sprites() { return _sprites; }
    // Whether the renderer can paint into textures, so sprites can be made at all.
    bool SpritesSupported() const { return _spritesSupported; }

    // The pending shapes; drawn at the next Flush() or any other drawing call.
    ShapeBatch& Shapes() { return _pending; }
    // Draws what waits: the clear, then the shapes.
    void Flush();

    void Clear(Color color);
    void Present();
    void DrawBatch(const ShapeBatch& batch, const Texture* texture = nullptr);
    // Whether a software renderer's untextured shapes on the picture are filled on the processor
    // (ShapeRaster) and copied, instead of by SDL triangle by triangle; on by default.
    void SetShapesOnProcessor(bool on) { _shapesOnProcessor = on; }
    // A turned copy of a texture that keeps its pixels (Texture::Pixels()) is turned here on a
    // software renderer, only where it covers the picture, and nearest-sampled as SDL's own
    // plain turn is.
    void DrawTexture(const Texture& texture, const TextureDraw& draw);

    // Every texture copy from now on is added to `copies` (null: none); the textures must outlive
    // any replay of them.
    void RecordCopies(std::vector<RecordedCopy>* copies) { _recording = copies; }
    // Draws a recorded copy again.
    void Replay(const RecordedCopy& copy);

    // Null, with the reason logged, on failure.
    std::unique_ptr<Texture> CreateTexture(SDL_Surface& surface);
    std::unique_ptr<Texture> LoadTexture(const std::string& path);

    // What has been drawn so far this frame. Call before Present(): after it the back buffer
    // of an accelerated renderer is undefined.
    Image ReadPixels();
    // ReadPixels() written as a PNG file; false, with the reason logged, on failure.
    bool SaveScreenshot(const std::string& path);

private:
    static constexpr std::size_t SPRITE_CAPACITY = 512;
    static constexpr std::size_t SPRITE_BUDGET_BYTES = 16u << 20;

    Renderer(SdlPtr<SDL_Renderer> renderer, SdlPtr<SDL_Surface> target);
    void ClearNow();
    bool CoversPicture(const Texture& texture, const TextureDraw& draw) const;
    void DrawTurned(const Texture& texture, const TextureDraw& draw);
    // The screen-sized streaming texture `scratch` of DrawTurned and DrawShapesHere; false when
    // it can't be made.
    bool EnsureScratch(SdlPtr<SDL_Texture>& scratch, glm::ivec2& scratchSize, glm::ivec2 size);
    void DrawShapesHere(const ShapeBatch& batch);

    SdlPtr<SDL_Surface> _target;  // off-screen pixels; outlives the renderer that draws on it
    SdlPtr<SDL_Renderer> _renderer;
    SpriteCache _sprites{SPRITE_CAPACITY, true, SPRITE_BUDGET_BYTES};  // destroyed before the renderer its textures are on
    SdlPtr<SDL_Texture> _turned;  // DrawTurned's scratch, the picture's size
    glm::ivec2 _turnedSize{0};
    bool _shapesOnProcessor = true;
    SdlPtr<SDL_Texture> _shapeLayer;            // DrawShapesHere's filled pixels, boxes of them at a time
    glm::ivec2 _shapeLayerSize{0};
    std::vector<std::uint32_t> _shapePixels;    // the picture's size; clear between batches
    std::vector<SDL_Rect> _shapeBoxes;          // the parts of the picture a batch covers
    bool _spritesSupported = false;
    bool _software = false;
    ShapeBatch _pending;
    bool _clearPending = false;
    Color _clearColor = Colors::Black;
    std::vector<RecordedCopy>* _recording = nullptr;
};

}  // namespace cf
