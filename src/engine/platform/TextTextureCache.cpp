/*
 * A list ordered by use owns the entries, and a hash index of views into them finds one by text
 * and layout. Hits and new entries go to the front, evictions come from the back.
 */
#include "engine/platform/TextTextureCache.h"

namespace cf {

std::size_t TextTextureCache::Hash::operator()(const KeyView& key) const {
    std::size_t h = std::hash<std::string_view>{}(key.Text);
    for (int part : {key.Layout.Size, key.Layout.Outline, key.Layout.WrapWidth, static_cast<int>(key.Layout.Align)})
        h = h * 1000003u ^ std::hash<int>{}(part);
    return h;
}

std::optional<const Texture*> TextTextureCache::Find(std::string_view text, const TextLayout& layout) {
    auto found = _index.find(KeyView{text, layout});
    if (found == _index.end()) return std::nullopt;
    // Splicing relinks the node in place, so the index's iterators and text views stay valid.
    _entries.splice(_entries.begin(), _entries, found->second);
    return found->second->Rendered.get();
}

const Texture* TextTextureCache::Store(std::string_view text, const TextLayout& layout,
                                       std::unique_ptr<Texture> texture) {
    if (Find(text, layout)) {
        // Find has just moved the match to the front; its old texture is destroyed here.
        _entries.front().Rendered = std::move(texture);
        return _entries.front().Rendered.get();
    }
    _entries.push_front(Entry{std::string(text), layout, std::move(texture)});
    Entry& entry = _entries.front();
    // The key must view the entry's own string, since the caller's text may not outlive the call.
    _index.emplace(KeyView{entry.Text, entry.Layout}, _entries.begin());
    EvictBeyondCapacity();
    return entry.Rendered.get();
}

void TextTextureCache::Clear() {
    _index.clear();
    _entries.clear();
}

void TextTextureCache::EvictBeyondCapacity() {
    while (_entries.size() > _capacity) {
        Entry& oldest = _entries.back();
        // Erased before the entry, because the lookup reads the text the entry owns.
        _index.erase(KeyView{oldest.Text, oldest.Layout});
        _entries.pop_back();
    }
}

}  // namespace cf
