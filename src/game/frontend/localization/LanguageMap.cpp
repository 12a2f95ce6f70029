/*
 * Keeps the entries in a vector for table order and a hash index from key to position for lookup,
 * both growing together in Add.
 */
#include "game/frontend/localization/LanguageMap.h"

namespace cf {

bool LanguageMap::Add(std::string key, std::string text) {
    if (_indexByKey.contains(key)) return false;
    // The size before the append is the new entry's position; key is copied here because the next
    // line moves it away.
    _indexByKey.emplace(key, _entries.size());
    _entries.emplace_back(std::move(key), std::move(text));
    return true;
}

const std::string* LanguageMap::Find(const std::string& key) const {
    auto found = _indexByKey.find(key);
    return found == _indexByKey.end() ? nullptr : &_entries[found->second].second;
}

std::vector<std::string> LanguageMap::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const Entry& entry : _entries) keys.push_back(entry.first);
    return keys;
}

}  // namespace cf
