#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonField.h"

namespace cf {

// A dictionary that the JSON serializer writes as two arrays of equal length, the keys and the
// values pair by pair in the dictionary's order: {"keyData":[0,1],"valueData":[2,5]} (enum
// keys as their integer values). Entries keep the order in which their keys were first added.
//
// Reading is lenient: a missing (or null) array counts as empty; the pairs are taken up to the
// shorter array's length, the surplus of the longer one is ignored, and a repeated key keeps
// its last value. Arrays of the wrong element type make the whole text unreadable. Stored
// dictionaries derive from it to name their kind
// (class UpgradeLevelDictionary : public SerializableDictionary<UpgradeType, int> {}).
template <class TKey, class TValue>
    requires std::equality_comparable<TKey>
class SerializableDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    SerializableDictionary() = default;

    // True and the value when the key is present; otherwise false and TValue{}.
    bool TryGetValue(const TKey& key, TValue& value) const {
        if (const Entry* entry = Find(key)) {
            value = entry->second;
            return true;
        }
        value = TValue{};
        return false;
    }

    // Replaces the value of a present key, or adds the key at the end.
    void Set(const TKey& key, TValue value) {
        if (Entry* entry = Find(key))
            entry->second = std::move(value);
        else
            _entries.emplace_back(key, std::move(value));
    }

    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(_entries.size());
        for (const auto& entry : _entries) values.push_back(entry.second);
        return values;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    std::size_t Count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

    friend void to_json(nlohmann::json& out, const SerializableDictionary& dictionary) {
        std::vector<TKey> keyData;
        std::vector<TValue> valueData;
        for (const auto& [key, value] : dictionary._entries) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
        out = nlohmann::json::object();
        out["keyData"] = keyData;
        out["valueData"] = valueData;
    }
    friend void from_json(const nlohmann::json& in, SerializableDictionary& dictionary) {
        std::vector<TKey> keyData;
        std::vector<TValue> valueData;
        JsonField::Read(in, "keyData", keyData);
        JsonField::Read(in, "valueData", valueData);
        dictionary.Restore(keyData, valueData);
    }

private:
    void Restore(const std::vector<TKey>& keyData, std::vector<TValue>& valueData) {
        _entries.clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) Set(keyData[i], std::move(valueData[i]));
    }

    const Entry* Find(const TKey& key) const {
        for (const auto& entry : _entries)
            if (entry.first == key) return &entry;
        return nullptr;
    }
    Entry* Find(const TKey& key) {
        for (auto& entry : _entries)
            if (entry.first == key) return &entry;
        return nullptr;
    }

    std::vector<Entry> _entries;
};

}  // namespace cf
