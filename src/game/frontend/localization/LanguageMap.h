#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace cf {

// One language's texts by key, in the order the table lists them (validation reports and the
// key list follow that order). Keys are unique; a map is filled once and then only read.
class LanguageMap {
public:
    using Entry = std::pair<std::string, std::string>;  // key, text

    // Adds an entry at the end; false (and nothing changes) when the key is already there.
    bool Add(std::string key, std::string text);

    // The text of `key`, or nullptr when the map lacks it. Valid while the map lives unchanged.
    const std::string* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }

    const std::vector<Entry>& Entries() const { return _entries; }
    std::vector<std::string> Keys() const;
    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t> _indexByKey;
};

}  // namespace cf
