/*
 * Collects writes in a sorted map, beside a flag saying that stored values are to be cleared
 * before these are made.
 */
#include "engine/prefs/PendingWrites.h"

#include <utility>

namespace cf {
namespace {

// Holds std::monostate; static storage lets Find return its address.
const PrefsValue DELETED;

}  // namespace

void PendingWrites::Put(std::string_view key, PrefsValue value) {
    auto found = _values.find(key);
    if (found != _values.end())
        found->second = std::move(value);
    else
        _values.emplace(std::string(key), std::move(value));
}

void PendingWrites::ClearAll() {
    _values.clear();
    _clearFirst = true;
}

void PendingWrites::Clear() {
    _values.clear();
    _clearFirst = false;
}

void PendingWrites::TakeNewer(PendingWrites&& newer) {
    // The assignment carries the clearing flag over too; otherwise this object's own flag stays as
    // it was.
    if (newer._clearFirst) {
        *this = std::move(newer);
        return;
    }
    for (auto& [key, value] : newer._values) Put(key, std::move(value));
}

const PrefsValue* PendingWrites::Find(std::string_view key) const {
    auto found = _values.find(key);
    if (found != _values.end()) return &found->second;
    // After ClearAll and Put("a", 1), "a" finds 1 and "b" reads as deleted.
    return _clearFirst ? &DELETED : nullptr;
}

std::string PendingWrites::Keys() const {
    std::string keys = _clearFirst ? "(all keys)" : "";
    for (const auto& [key, value] : _values) {
        if (!keys.empty()) keys += ", ";
        keys += key;
    }
    return keys;
}

}  // namespace cf
