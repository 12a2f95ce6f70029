#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/platform/Fonts.h"
#include "engine/platform/Texture.h"

namespace cf {

// Rendered texts by (text, layout), so a label drawn every frame is rendered once. Keeps the
// most recently used `capacity` textures and drops the least recently used beyond that.
// Lookups of a cached text allocate nothing. Textures belong to the renderer that made them;
// clear the cache (or destroy it) before that renderer goes.
class TextTextureCache {
public:
    explicit TextTextureCache(std::size_t capacity = 256) : _capacity(capacity < 1 ? 1 : capacity) {}

    // The cached texture, or the one `make()` gives, stored (even when null, so a text that
    // can't be rendered is tried once).
    template <class MakeTexture>
    const Texture* Get(std::string_view text, const TextLayout& layout, MakeTexture&& make) {
        if (auto cached = Find(text, layout)) return *cached;
        return Store(text, layout, make());
    }

    // The cached texture, marked as just used; nullopt when the text isn't cached.
    std::optional<const Texture*> Find(std::string_view text, const TextLayout& layout);
    const Texture* Store(std::string_view text, const TextLayout& layout, std::unique_ptr<Texture> texture);

    std::size_t Size() const { return _entries.size(); }
    void Clear();

private:
    struct KeyView {
        std::string_view Text;
        TextLayout Layout;
        friend bool operator==(const KeyView&, const KeyView&) = default;
    };
    struct Hash {
        std::size_t operator()(const KeyView& key) const;
    };
    struct Entry {
        std::string Text;  // the key's text lives here; the index points into it
        TextLayout Layout;
        std::unique_ptr<Texture> Rendered;
    };
    using Order = std::list<Entry>;  // most recently used first

    void EvictBeyondCapacity();

    std::size_t _capacity;
    Order _entries;
    std::unordered_map<KeyView, Order::iterator, Hash> _index;  // keys view into _entries
};

}  // namespace cf
