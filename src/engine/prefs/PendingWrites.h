#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace cf {

// A value as a preferences store holds it under a key: nothing (the key deleted), a 32-bit
// integer, a real or a text.
using PrefsValue = std::variant<std::monostate, std::int32_t, float, std::string>;

// Writes a preferences store has not made yet, newest value per key, to be made together.
// Clearing everything voids what came before it and empties the file first.
class PendingWrites {
public:
    bool Empty() const { return _values.empty() && !_clearFirst; }
    std::size_t Count() const { return _values.size() + (_clearFirst ? 1 : 0); }

    void Put(std::string_view key, PrefsValue value);
    void ClearAll();
    void Clear();
    // Adds writes made after these: their values win, and their clearing voids these.
    void TakeNewer(PendingWrites&& newer);

    // What a read of `key` sees: the pending value (std::monostate when deleted), or null when
    // the key has nothing pending and the file's value stands.
    const PrefsValue* Find(std::string_view key) const;

    bool ClearsFirst() const { return _clearFirst; }
    const std::map<std::string, PrefsValue, std::less<>>& Values() const { return _values; }
    // The keys for the log, "(all keys)" first when everything is to be cleared.
    std::string Keys() const;

private:
    std::map<std::string, PrefsValue, std::less<>> _values;
    bool _clearFirst = false;
};

}  // namespace cf
