#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL_stdinc.h>

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"
#include "engine/platform/SdlHandles.h"
#include "engine/platform/ShapeBatch.h"
#include "engine/platform/Texture.h"

struct SDL_Renderer;

namespace cf {

class Renderer;

// Shapes drawn once into textures and reused: SDL's software renderer fills each blended
// triangle through a scratch surface, so a body of a few hundred soft-edged triangles costs far
// more to fill every frame than to copy as one image. A sprite is found by a key that names
// everything it shows; missing ones are painted on demand, and the least recently used go when
// the cache is full: when it holds `capacity` sprites, or when a new one would take its pixels
// past `budgetBytes` (a few screen-sized sprites weigh as much as a thousand small ones). Sprites
// drawn in the current frame are never dropped, so a frame that needs more than the budget
// holds it only until later frames need less.
//
// A frame may paint a budget of new sprites (unlimited unless set) through TryGet; past it,
// TryGet gives null without painting and the caller draws a sprite it already has for that
// frame, so no single frame pays for a crowd of new looks at once. Get always paints (for what
// has nothing to stand in for it) and counts against the budget too.
//
// Blending into a clear sprite leaves its partly covered pixels premultiplied by their cover, so
// soft edges come out darker than drawn straight on the screen. A cache made with `straight`
// alpha divides that back out once a sprite is painted: it then lies over anything exactly as
// its shapes would, at the price of reading the sprite back once.
//
// Lifetime: the textures belong to the renderer that made them; the cache starts afresh when
// it is used with another renderer, and must be destroyed before its renderer.
class SpriteCache {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 1536;
    static constexpr std::size_t DEFAULT_BUDGET_BYTES = 24u << 20;

    explicit SpriteCache(std::size_t capacity = DEFAULT_CAPACITY, bool straight = false,
                         std::size_t budgetBytes = DEFAULT_BUDGET_BYTES)
        : _capacity(capacity), _budgetBytes(budgetBytes), _straight(straight) {}
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // False when the renderer cannot draw into textures; then nothing can be cached.
    static bool Supported(Renderer& renderer);

    // The sprite for `key`, `size` pixels; on a miss `paint(Renderer&)` draws it with the
    // renderer aimed at the sprite (shapes into its batch, texts, textures), in the sprite's own
    // pixels. `opaque` sprites cover what is under them and copy faster. Null when the texture
    // cannot be made.
    template <class Paint>
    const Texture* Get(Renderer& renderer, std::uint64_t key, glm::ivec2 size, Paint&& paint, bool opaque = false) {
        if (const Texture* found = Find(renderer, key)) return found;
        if (!Begin(renderer, key, size, opaque)) return nullptr;
        paint(renderer);
        return End(renderer, key, size, false);
    }
    // Get for a sprite that will be drawn turned: in a straight cache it keeps a copy of its
    // pixels, which a software renderer turns faster itself (Texture::Pixels()).
    template <class Paint>
    const Texture* GetTurnable(Renderer& renderer, std::uint64_t key, glm::ivec2 size, Paint&& paint) {
        if (const Texture* found = Find(renderer, key)) return found;
        if (!Begin(renderer, key, size, false)) return nullptr;
        paint(renderer);
        return End(renderer, key, size, _straight);
    }

    // Get, but null without painting once this frame's paint budget is spent.
    template <class Paint>
    const Texture* TryGet(Renderer& renderer, std::uint64_t key, glm::ivec2 size, Paint&& paint, bool opaque = false) {
        if (const Texture* found = Find(renderer, key)) return found;
        if (BudgetSpent()) return nullptr;
        return Get(renderer, key, size, std::forward<Paint>(paint), opaque);
    }

    // Get for a sprite made of coloured shapes only: `paint(ShapeBatch&)` adds them, in the
    // sprite's own pixels, and they are filled on the processor (ShapeRaster) instead of by the
    // renderer, for a fraction of a software renderer's cost. The batch starts empty, with the
    // renderer's batch's feather.
    template <class Paint>
    const Texture* GetShapes(Renderer& renderer, std::uint64_t key, glm::ivec2 size, Paint&& paint, bool opaque = false) {
        if (const Texture* found = Find(renderer, key)) return found;
        if (!BeginShapes(renderer, size)) return nullptr;
        paint(_shapes);
        return EndShapes(renderer, key, size, opaque);
    }
    // GetShapes, but null without painting once this frame's paint budget is spent.
    template <class Paint>
    const Texture* TryGetShapes(Renderer& renderer, std::uint64_t key, glm::ivec2 size, Paint&& paint,
                                bool opaque = false) {
        if (const Texture* found = Find(renderer, key)) return found;
        if (BudgetSpent()) return nullptr;
        return GetShapes(renderer, key, size, std::forward<Paint>(paint), opaque);
    }

    // The sprite for `key` when it is painted already, marked as used; null otherwise.
    const Texture* Find(Renderer& renderer, std::uint64_t key);

    // Sprites a frame may paint through TryGet.
    void SetPaintBudget(std::size_t paintsPerFrame) { _paintBudget = paintsPerFrame; }
    // Whether this frame's paint budget is spent.
    bool BudgetSpent() const { return _paintedThisFrame >= _paintBudget; }

    // Starts a frame: sprites used from now on count as recent, and the paint budget is full again.
    void NextFrame() {
        ++_frame;
        _paintedThisFrame = 0;
    }
    void Clear();
    // Forgets one sprite (one whose look is gone for good); nothing when it is not there.
    void Drop(std::uint64_t key);
    std::size_t Size() const { return _entries.size(); }
    // The pixels of every sprite held, 4 bytes each.
    std::size_t Bytes() const { return _bytes; }
    std::size_t BudgetBytes() const { return _budgetBytes; }
    // Sprites painted so far (misses), for tests and tuning.
    std::size_t Painted() const { return _painted; }

private:
    using Order = std::list<std::uint64_t>;  // keys, most recently used first
    struct Entry {
        std::unique_ptr<Texture> Image;
        std::uint64_t LastUsed = 0;
        Order::iterator Place;
    };
    using Entries = std::unordered_map<std::uint64_t, Entry>;

    bool Begin(Renderer& renderer, std::uint64_t key, glm::ivec2 size, bool opaque);
    const Texture* End(Renderer& renderer, std::uint64_t key, glm::ivec2 size, bool keepPixels);
    // Starts afresh when used with another renderer than before.
    void Follow(Renderer& renderer);
    bool BeginShapes(Renderer& renderer, glm::ivec2 size);
    const Texture* EndShapes(Renderer& renderer, std::uint64_t key, glm::ivec2 size, bool opaque);
    const Texture* Store(std::uint64_t key, std::unique_ptr<Texture> image);
    // Makes room for a sprite of `bytes`; stops early when every sprite held was used this frame.
    void MakeRoom(std::size_t bytes);
    // False when every sprite held was used this frame.
    bool EvictOldest();
    void Erase(Entries::iterator entry);
    void ReadBack(Renderer& renderer, glm::ivec2 size, std::vector<Uint32>& pixels);
    void Straighten(Renderer& renderer, glm::ivec2 size, std::vector<Uint32>& pixels);

    std::size_t _capacity;
    std::size_t _budgetBytes;
    std::size_t _bytes = 0;
    bool _straight;
    Entries _entries;
    Order _order;
    SdlPtr<SDL_Texture> _making;       // the sprite being painted
    ShapeBatch _shapes;                // a shapes-only sprite being painted; keeps its capacity
    SDL_Texture* _previousTarget = nullptr;
    std::uint64_t _frame = 0;
    std::size_t _painted = 0;
    std::size_t _paintedThisFrame = 0;
    std::size_t _paintBudget = std::numeric_limits<std::size_t>::max();
    SDL_Renderer* _owner = nullptr;
};

// Builds sprite keys: FNV-1a over the values that decide how a sprite looks.
class SpriteKey {
public:
    explicit SpriteKey(std::uint32_t kind) { Add(kind); }
    SpriteKey& Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            _hash ^= (value >> (i * 8)) & 0xFFu;
            _hash *= 1099511628211ull;
        }
        return *this;
    }
    SpriteKey& AddFloat(float value) { return Add(std::bit_cast<std::uint32_t>(value)); }
    SpriteKey& AddColor(Color c) {
        return Add((static_cast<std::uint64_t>(c.R) << 24) | (static_cast<std::uint64_t>(c.G) << 16) |
                   (static_cast<std::uint64_t>(c.B) << 8) | c.A);
    }
    // A length in pixels, to the nearest quarter pixel.
    SpriteKey& AddPixels(float value) { return Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value * 4.0f + 0.5f))); }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 14695981039346656037ull;
};

}  // namespace cf
