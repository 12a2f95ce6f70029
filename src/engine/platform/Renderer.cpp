#include "engine/platform/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "engine/platform/SdlImage.h"
#include "engine/platform/ShapeRaster.h"
#include "engine/platform/Window.h"

namespace cf {

namespace {

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// The parts of the picture a batch's triangles cover, as boxes that don't overlap: shapes far
// apart (a ring here, a spark there) cost their own pixels, not the box around both.
void CollectBoxes(const ShapeBatch& batch, glm::ivec2 output, std::vector<SDL_Rect>& boxes) {
    constexpr std::size_t MOST_BOXES = 24;  // past this many, one box round them all
    boxes.clear();
    const auto& vertices = batch.Vertices();
    const auto& indices = batch.Indices();
    const SDL_Rect picture{0, 0, output.x, output.y};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        float lowX = 1e9f, lowY = 1e9f, highX = -1e9f, highY = -1e9f;
        for (std::size_t k = 0; k < 3; ++k) {
            const SDL_FPoint& p = vertices[static_cast<std::size_t>(indices[i + k])].position;
            lowX = std::min(lowX, p.x);
            lowY = std::min(lowY, p.y);
            highX = std::max(highX, p.x);
            highY = std::max(highY, p.y);
        }
        const auto clampInt = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
        SDL_Rect box{clampInt(std::floor(lowX)) - 1, clampInt(std::floor(lowY)) - 1, 0, 0};
        box.w = clampInt(std::ceil(highX)) + 2 - box.x;
        box.h = clampInt(std::ceil(highY)) + 2 - box.y;
        SDL_Rect inside{};
        if (!SDL_IntersectRect(&box, &picture, &inside)) continue;
        // A box that touches others takes them in, and may then touch more.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                if (!Overlap(boxes[b], inside)) continue;
                inside = Union(boxes[b], inside);
                boxes[b] = boxes.back();
                boxes.pop_back();
                merged = true;
                break;
            }
        }
        boxes.push_back(inside);
        if (boxes.size() > MOST_BOXES) {
            SDL_Rect all = boxes.front();
            for (const SDL_Rect& b : boxes) all = Union(all, b);
            boxes.assign(1, all);
        }
    }
}

}  // namespace

std::unique_ptr<Renderer> Renderer::ForWindow(Window& window, const RendererOptions& options) {
    Uint32 vsync = options.VSync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window.Raw(), -1, SDL_RENDERER_ACCELERATED | vsync));
    if (!renderer) {
        Log::Infof("No accelerated renderer ({}), drawing in software", SDL_GetError());
        renderer.reset(SDL_CreateRenderer(window.Raw(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        Log::Errorf("Can't create a renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(renderer), nullptr));
}

std::unique_ptr<Renderer> Renderer::Offscreen(glm::ivec2 size) {
    SdlPtr<SDL_Surface> target(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target) {
        Log::Errorf("Can't create an off-screen image of {}x{}: {}", size.x, size.y, SDL_GetError());
        return nullptr;
    }
    SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) {
        Log::Errorf("Can't create an off-screen renderer: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(renderer), std::move(target)));
}

Renderer::Renderer(SdlPtr<SDL_Renderer> renderer, SdlPtr<SDL_Surface> target)
    : _target(std::move(target)), _renderer(std::move(renderer)) {
    // Textures made from now on are filtered when scaled: text pulses and sprites stay smooth.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Untextured geometry uses the renderer's blend mode; shapes fade at their soft edges.
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    _spritesSupported = SpriteCache::Supported(*this);
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

glm::ivec2 Renderer::OutputSize() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

std::string_view Renderer::DriverName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer.get(), &info) != 0 || !info.name) return {};
    return info.name;
}

void Renderer::Flush() {
    if (_clearPending) ClearNow();
    if (_pending.Empty()) return;
    DrawBatch(_pending, nullptr);
    _pending.Clear();
}

void Renderer::Clear(Color color) {
    _pending.Clear();  // shapes asked for before a clear would be painted over anyway
    _clearPending = true;
    _clearColor = color;
}

void Renderer::ClearNow() {
    _clearPending = false;
    SDL_SetRenderDrawColor(_renderer.get(), _clearColor.R, _clearColor.G, _clearColor.B, _clearColor.A);
    SDL_RenderClear(_renderer.get());
}

// An untinted, unturned, unblended copy of a whole texture onto every pixel of the picture.
bool Renderer::CoversPicture(const Texture& texture, const TextureDraw& draw) const {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (draw.Source || draw.AngleDegrees != 0.0f || draw.Tint != Colors::White ||
        SDL_GetTextureBlendMode(texture.Raw(), &blend) != 0 || blend != SDL_BLENDMODE_NONE ||
        SDL_RenderIsClipEnabled(_renderer.get()))
        return false;
    const glm::ivec2 size = OutputSize();
    const SDL_FRect& d = draw.Destination;
    return d.x <= 0.0f && d.y <= 0.0f && d.x + d.w >= static_cast<float>(size.x) && d.y + d.h >= static_cast<float>(size.y);
}

void Renderer::Present() {
    Flush();
    SDL_RenderPresent(_renderer.get());
}

void Renderer::DrawBatch(const ShapeBatch& batch, const Texture* texture) {
    if (&batch != &_pending) Flush();
    if (batch.Empty()) return;
    if (!texture && _software && _shapesOnProcessor && !SDL_GetRenderTarget(_renderer.get()) &&
        !SDL_RenderIsClipEnabled(_renderer.get())) {
        DrawShapesHere(batch);
        return;
    }
    const auto& vertices = batch.Vertices();
    const auto& indices = batch.Indices();
    if (SDL_RenderGeometry(_renderer.get(), texture ? texture->Raw() : nullptr, vertices.data(),
                           static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size())) != 0)
        Log::Errorf("Can't draw {} triangles: {}", indices.size() / 3, SDL_GetError());
}

void Renderer::DrawTexture(const Texture& texture, const TextureDraw& draw) {
    if (_clearPending && _pending.Empty() && CoversPicture(texture, draw)) _clearPending = false;
    Flush();
    if (_recording) {
        RecordedCopy& copy = _recording->emplace_back(RecordedCopy{&texture, draw});
        copy.Draw.Source = nullptr;
        if (draw.Source) {
            copy.Source = *draw.Source;
            copy.HasSource = true;
        }
    }
    if (_software && draw.AngleDegrees != 0.0f && !draw.Source && !texture.Pixels().empty()) {
        DrawTurned(texture, draw);
        return;
    }
    SDL_Texture* raw = texture.Raw();
    SDL_SetTextureColorMod(raw, draw.Tint.R, draw.Tint.G, draw.Tint.B);
    SDL_SetTextureAlphaMod(raw, draw.Tint.A);
    SDL_RenderCopyExF(_renderer.get(), raw, draw.Source, &draw.Destination, draw.AngleDegrees, nullptr,
                      SDL_FLIP_NONE);
}

void Renderer::Replay(const RecordedCopy& copy) {
    TextureDraw draw = copy.Draw;
    if (copy.HasSource) draw.Source = &copy.Source;
    DrawTexture(*copy.Image, draw);
}

// A streaming texture as large as `size`, kept while the size stays.
bool Renderer::EnsureScratch(SdlPtr<SDL_Texture>& scratch, glm::ivec2& scratchSize, glm::ivec2 size) {
    if (scratchSize != size) {
        scratch.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
        scratchSize = scratch ? size : glm::ivec2(0);
        if (scratch) SDL_SetTextureBlendMode(scratch.get(), SDL_BLENDMODE_BLEND);
    }
    return scratch != nullptr;
}

// SDL's software renderer blends every triangle through a scratch surface of its bounding box.
// Here the whole batch is filled into a clear picture-sized buffer, and each separate part of
// the picture it covers is straightened (see SpriteCache) and copied once: blending is
// associative, so the result is what the triangles would give one by one, to the rounding.
void Renderer::DrawShapesHere(const ShapeBatch& batch) {
    const glm::ivec2 output = OutputSize();
    if (!EnsureScratch(_shapeLayer, _shapeLayerSize, output)) {
        Log::Errorf("Can't draw {} triangles: {}", batch.Indices().size() / 3, SDL_GetError());
        return;
    }
    const std::size_t pixelCount = static_cast<std::size_t>(output.x) * static_cast<std::size_t>(output.y);
    if (_shapePixels.size() != pixelCount) _shapePixels.assign(pixelCount, 0u);
    CollectBoxes(batch, output, _shapeBoxes);
    ShapeRaster::Fill(batch, _shapePixels, output);
    SDL_SetTextureColorMod(_shapeLayer.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(_shapeLayer.get(), 255);
    for (const SDL_Rect& box : _shapeBoxes) {
        std::uint32_t* corner = _shapePixels.data() + static_cast<std::ptrdiff_t>(box.y) * output.x + box.x;
        for (int y = 0; y < box.h; ++y)
            ShapeRaster::Straighten({corner + static_cast<std::ptrdiff_t>(y) * output.x, static_cast<std::size_t>(box.w)});
        if (SDL_UpdateTexture(_shapeLayer.get(), &box, corner, output.x * 4) == 0)
            SDL_RenderCopy(_renderer.get(), _shapeLayer.get(), &box, &box);
        for (int y = 0; y < box.h; ++y) std::fill_n(corner + static_cast<std::ptrdiff_t>(y) * output.x, box.w, 0u);
    }
}

// SDL's software renderer turns a copy by turning the whole texture into a new surface first,
// however little of it shows: a large picture turning every frame (the rays behind a reward)
// costs several milliseconds that way. Here each pixel of the picture the turned copy covers
// takes the nearest pixel of the unturned texture, in one pass over what shows, and that part
// is copied as a plain one.
void Renderer::DrawTurned(const Texture& texture, const TextureDraw& draw) {
    const glm::ivec2 output = OutputSize();
    EnsureScratch(_turned, _turnedSize, output);
    const SDL_FRect& d = draw.Destination;
    const glm::ivec2 source = texture.Size();
    if (!_turned || d.w <= 0.0f || d.h <= 0.0f || source.x <= 0 || source.y <= 0) return;
    const float radians = glm::radians(draw.AngleDegrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const glm::vec2 centre(d.x + d.w * 0.5f, d.y + d.h * 0.5f);
    const glm::vec2 half(d.w * 0.5f, d.h * 0.5f);
    const glm::vec2 reach(std::abs(c) * half.x + std::abs(s) * half.y, std::abs(s) * half.x + std::abs(c) * half.y);
    const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(centre - reach)), glm::ivec2(0));
    const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(centre + reach)), output);
    if (high.x <= low.x || high.y <= low.y) return;
    const SDL_Rect box{low.x, low.y, high.x - low.x, high.y - low.y};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_turned.get(), &box, &locked, &pitch) != 0) {
        Log::Errorf("Can't turn a {}x{} picture: {}", source.x, source.y, SDL_GetError());
        return;
    }
    // Texture pixels per picture pixel, and a step along a row of the picture in the texture,
    // in 16.16 fixed point: the unturned offset is the screen offset turned back.
    constexpr float ONE = 65536.0f;
    const glm::vec2 scale(static_cast<float>(source.x) / d.w, static_cast<float>(source.y) / d.h);
    const auto stepU = static_cast<std::int32_t>(std::lround(c * scale.x * ONE));
    const auto stepV = static_cast<std::int32_t>(std::lround(-s * scale.y * ONE));
    const std::uint32_t* pixels = texture.Pixels().data();
    const auto width = static_cast<std::uint32_t>(source.x);
    const auto height = static_cast<std::uint32_t>(source.y);
    for (int y = 0; y < box.h; ++y) {
        const float py = static_cast<float>(low.y + y) + 0.5f - centre.y;
        const float px = static_cast<float>(low.x) + 0.5f - centre.x;
        auto u = static_cast<std::int32_t>(std::lround(((c * px + s * py) + half.x) * scale.x * ONE));
        auto v = static_cast<std::int32_t>(std::lround(((-s * px + c * py) + half.y) * scale.y * ONE));
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) + static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < box.w; ++x, u += stepU, v += stepV) {
            // A negative offset shifts to a negative number, which as unsigned is out of range.
            const auto tu = static_cast<std::uint32_t>(u >> 16);
            const auto tv = static_cast<std::uint32_t>(v >> 16);
            row[x] = (tu < width && tv < height) ? pixels[tv * width + tu] : 0u;
        }
    }
    SDL_UnlockTexture(_turned.get());
    SDL_SetTextureColorMod(_turned.get(), draw.Tint.R, draw.Tint.G, draw.Tint.B);
    SDL_SetTextureAlphaMod(_turned.get(), draw.Tint.A);
    const SDL_Rect& where = box;
    SDL_RenderCopy(_renderer.get(), _turned.get(), &box, &where);
}

std::unique_ptr<Texture> Renderer::CreateTexture(SDL_Surface& surface) {
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(_renderer.get(), &surface));
    if (!texture) {
        Log::Errorf("Can't create a {}x{} texture: {}", surface.w, surface.h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return std::make_unique<Texture>(std::move(texture), glm::ivec2(surface.w, surface.h));
}

std::unique_ptr<Texture> Renderer::LoadTexture(const std::string& path) {
    const SdlImage* images = SdlImage::Get();
    SdlPtr<SDL_Surface> surface(images ? images->Load(path.c_str()) : nullptr);
    if (!surface) {
        Log::Errorf("Can't load the image '{}': {}", path, images ? SDL_GetError() : "SDL_image is missing");
        return nullptr;
    }
    return CreateTexture(*surface);
}

Image Renderer::ReadPixels() {
    Flush();
    Image image;
    glm::ivec2 size = OutputSize();
    image.Width = size.x;
    image.Height = size.y;
    image.Rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    if (image.Rgba.empty() || SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                                   image.Rgba.data(), size.x * 4) != 0) {
        Log::Errorf("Can't read the {}x{} picture back: {}", size.x, size.y, SDL_GetError());
        return {};
    }
    return image;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    Image image = ReadPixels();
    return !image.Empty() && image.SavePng(path);
}

}  // namespace cf
