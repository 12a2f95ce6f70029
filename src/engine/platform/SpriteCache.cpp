#include "engine/platform/SpriteCache.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/ShapeRaster.h"

namespace cf {

bool SpriteCache::Supported(Renderer& renderer) { return SDL_RenderTargetSupported(renderer.Raw()) == SDL_TRUE; }

namespace {

std::size_t BytesOf(glm::ivec2 size) { return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4u; }
// A sprite that keeps a copy of its pixels weighs twice.
std::size_t WeightOf(const Texture& image) { return BytesOf(image.Size()) + image.Pixels().size() * 4u; }

// A plain, smoothly scaled texture holding `pixels`; null, and said in the log, when it can't be made.
SdlPtr<SDL_Texture> PixelTexture(SDL_Renderer* renderer, glm::ivec2 size, const std::vector<Uint32>& pixels,
                                 SDL_BlendMode blend) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), size.x * 4) != 0) {
        Log::Errorf("Can't make a {}x{} sprite: {}", size.x, size.y, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), blend);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

void SpriteCache::Clear() {
    _entries.clear();
    _order.clear();
    _bytes = 0;
}

void SpriteCache::Drop(std::uint64_t key) {
    if (const auto found = _entries.find(key); found != _entries.end()) Erase(found);
}

void SpriteCache::Erase(Entries::iterator entry) {
    if (entry->second.Image) _bytes -= WeightOf(*entry->second.Image);
    _order.erase(entry->second.Place);
    _entries.erase(entry);
}

void SpriteCache::Follow(Renderer& renderer) {
    if (_owner == renderer.Raw()) return;
    Clear();
    _owner = renderer.Raw();
}

const Texture* SpriteCache::Find(Renderer& renderer, std::uint64_t key) {
    Follow(renderer);
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    found->second.LastUsed = _frame;
    _order.splice(_order.begin(), _order, found->second.Place);
    return found->second.Image.get();
}

// The least recently used goes, unless even that one is in this frame's picture: then every
// sprite held is, and the cache grows past its limits for the frame rather than lose one still
// being drawn.
bool SpriteCache::EvictOldest() {
    if (_order.empty()) return false;
    const auto oldest = _entries.find(_order.back());
    if (oldest->second.LastUsed == _frame) return false;
    Erase(oldest);
    return true;
}

void SpriteCache::MakeRoom(std::size_t bytes) {
    while (_entries.size() >= _capacity || (!_entries.empty() && _bytes + bytes > _budgetBytes)) {
        if (!EvictOldest()) return;
    }
}

bool SpriteCache::Begin(Renderer& renderer, std::uint64_t key, glm::ivec2 size, bool opaque) {
    (void)key;
    if (size.x <= 0 || size.y <= 0) return false;
    MakeRoom(BytesOf(size));
    SDL_Renderer* raw = renderer.Raw();
    _making.reset(SDL_CreateTexture(raw, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!_making) {
        Log::Errorf("Can't make a {}x{} sprite: {}", size.x, size.y, SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(_making.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_making.get(), SDL_ScaleModeLinear);
    // What waits for the screen goes there first, before the target changes.
    renderer.Flush();
    _previousTarget = SDL_GetRenderTarget(raw);
    SDL_SetRenderTarget(raw, _making.get());
    SDL_SetRenderDrawColor(raw, 0, 0, 0, 0);
    SDL_RenderClear(raw);
    return true;
}

const Texture* SpriteCache::End(Renderer& renderer, std::uint64_t key, glm::ivec2 size, bool keepPixels) {
    renderer.Flush();
    std::vector<Uint32> pixels;
    if (_straight) ReadBack(renderer, size, pixels);
    SDL_SetRenderTarget(renderer.Raw(), _previousTarget);
    if (!pixels.empty()) Straighten(renderer, size, pixels);
    // The read-back copy goes here unless it is kept: emptied but handed on, it would hold its
    // memory for the sprite's life without weighing against the budget.
    return Store(key, std::make_unique<Texture>(std::move(_making), size,
                                                keepPixels ? std::move(pixels) : std::vector<Uint32>()));
}

bool SpriteCache::BeginShapes(Renderer& renderer, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return false;
    Follow(renderer);
    MakeRoom(BytesOf(size));
    _shapes.Clear();
    _shapes.SetFeather(renderer.Shapes().Feather());
    return true;
}

const Texture* SpriteCache::EndShapes(Renderer& renderer, std::uint64_t key, glm::ivec2 size, bool opaque) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), 0u);
    ShapeRaster::Fill(_shapes, pixels, size);
    _shapes.Clear();
    if (_straight) ShapeRaster::Straighten(pixels);
    SdlPtr<SDL_Texture> texture =
        PixelTexture(renderer.Raw(), size, pixels, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!texture) return nullptr;
    return Store(key, std::make_unique<Texture>(std::move(texture), size));
}

const Texture* SpriteCache::Store(std::uint64_t key, std::unique_ptr<Texture> image) {
    ++_painted;
    ++_paintedThisFrame;
    Drop(key);
    Entry& entry = _entries[key];
    _order.push_front(key);
    entry.Place = _order.begin();
    entry.Image = std::move(image);
    _bytes += WeightOf(*entry.Image);
    entry.LastUsed = _frame;
    return entry.Image.get();
}

// The sprite being painted, while it is still the target; empty (logged) when it can't be read.
void SpriteCache::ReadBack(Renderer& renderer, glm::ivec2 size, std::vector<Uint32>& pixels) {
    pixels.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    if (SDL_RenderReadPixels(renderer.Raw(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), size.x * 4) != 0) {
        Log::Errorf("Can't read a {}x{} sprite back: {}", size.x, size.y, SDL_GetError());
        pixels.clear();
    }
}

// Divides each partly covered pixel's colour by its cover and puts the result into a plain
// texture in place of the painted one; the painted one stays if that fails.
void SpriteCache::Straighten(Renderer& renderer, glm::ivec2 size, std::vector<Uint32>& pixels) {
    ShapeRaster::Straighten(pixels);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(_making.get(), &blend);
    if (SdlPtr<SDL_Texture> plain = PixelTexture(renderer.Raw(), size, pixels, blend)) _making = std::move(plain);
}

}  // namespace cf
