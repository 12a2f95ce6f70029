#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "publisher/IRemoteVariables.h"

namespace cf {

// The remote tuning values of this build: a JSON object from remote key to value, read once at
// start (the file given with --remote-config). Immutable after construction.
//
// The key's prefix gives the type its value must have: "B_" a bool, "F_" a number (a whole
// number is fine), "I_" a whole number in 64 bits (a number with a fraction part is refused;
// 3.0 counts as 3, since JSON writers need not tell the two apart), "S_" a text. A value of the
// wrong type is dropped at load with a warning naming the key, so its default holds. Keys with
// no known prefix keep the type their JSON value has.
class RemoteConfig final : public IRemoteVariables {
public:
    // No remote values: every lookup answers its default.
    RemoteConfig() = default;

    // Reads `path`. A missing, unreadable or malformed file is reported and gives no values.
    static RemoteConfig FromFile(const std::string& path);
    // Takes the values of `document`; `source` names it in messages.
    static RemoteConfig FromJson(const nlohmann::json& document, std::string_view source);

    std::size_t Size() const { return _values.size(); }
    bool Contains(std::string_view key) const { return _values.find(key) != _values.end(); }

private:
    using Value = std::variant<bool, double, std::int64_t, std::string>;

    void Add(const std::string& key, const nlohmann::json& value, std::string_view source);
    // The value of `key`, or nullptr when the configuration lacks it.
    const Value* Find(std::string_view key) const;

    bool LookupBool(std::string_view key, bool defaultValue) const override;
    double LookupDouble(std::string_view key, double defaultValue) const override;
    std::int64_t LookupLong(std::string_view key, std::int64_t defaultValue) const override;
    std::string LookupString(std::string_view key, const std::string& defaultValue) const override;

    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace cf
