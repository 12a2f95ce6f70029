#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cf {

// The remote-variable lookup: given a key and a default of one of four types, answers at once
// with the remotely configured value of that key or with the default. It never fails and never
// blocks; a value of another type than the one asked for counts as absent.
//
// Implementations override the four Lookup* functions; callers use the Get overloads. A text
// literal as default selects the string lookup (it would otherwise convert to bool), and an
// integer literal is ambiguous on purpose: write 3.0 or std::int64_t{3}.
class IRemoteVariables {
public:
    virtual ~IRemoteVariables() = default;

    bool Get(std::string_view key, bool defaultValue) const { return LookupBool(key, defaultValue); }
    double Get(std::string_view key, double defaultValue) const { return LookupDouble(key, defaultValue); }
    std::int64_t Get(std::string_view key, std::int64_t defaultValue) const { return LookupLong(key, defaultValue); }
    std::string Get(std::string_view key, const std::string& defaultValue) const { return LookupString(key, defaultValue); }
    std::string Get(std::string_view key, const char* defaultValue) const { return LookupString(key, defaultValue); }

private:
    virtual bool LookupBool(std::string_view key, bool defaultValue) const = 0;
    virtual double LookupDouble(std::string_view key, double defaultValue) const = 0;
    virtual std::int64_t LookupLong(std::string_view key, std::int64_t defaultValue) const = 0;
    virtual std::string LookupString(std::string_view key, const std::string& defaultValue) const = 0;
};

}  // namespace cf
