#include "game/map/presentation/SpriteCache.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Renderer.h"

namespace cf {

bool SpriteCache::Supported(Renderer& renderer) { return SDL_RenderTargetSupported(renderer.Raw()) == SDL_TRUE; }

const Texture* SpriteCache::Find(Renderer& renderer, std::uint64_t key) {
    if (_owner != renderer.Raw()) {
        _entries.clear();
        _owner = renderer.Raw();
    }
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    found->second.LastUsed = _frame;
    return found->second.Image.get();
}

void SpriteCache::EvictOldest() {
    auto oldest = _entries.end();
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->second.LastUsed == _frame) continue;
        if (oldest == _entries.end() || it->second.LastUsed < oldest->second.LastUsed) oldest = it;
    }
    if (oldest != _entries.end()) _entries.erase(oldest);
}

bool SpriteCache::Begin(Renderer& renderer, std::uint64_t key, glm::ivec2 size, bool opaque) {
    (void)key;
    if (size.x <= 0 || size.y <= 0) return false;
    if (_entries.size() >= _capacity) EvictOldest();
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

const Texture* SpriteCache::End(Renderer& renderer, std::uint64_t key, glm::ivec2 size) {
    renderer.Flush();
    SDL_SetRenderTarget(renderer.Raw(), _previousTarget);
    ++_painted;
    Entry& entry = _entries[key];
    entry.Image = std::make_unique<Texture>(std::move(_making), size);
    entry.LastUsed = _frame;
    return entry.Image.get();
}

}  // namespace cf
