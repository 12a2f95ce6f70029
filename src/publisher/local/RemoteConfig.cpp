/*
 * Loads tuning values from a JSON object and answers typed lookups from them. FromFile hands the
 * parsed document to FromJson, which passes each entry to Add; there the key's prefix decides
 * which JSON types are accepted and how the value is stored. Refused entries are not stored, so a
 * later lookup treats them like absent keys. The lookups convert between whole and floating-point
 * numbers only where the value fits, and otherwise warn and return the caller's default.
 */
#include "publisher/local/RemoteConfig.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/JsonFile.h"

namespace cf {

namespace {

using json = nlohmann::json;

// The JSON types a remote value can have, by the prefix of its key.
enum class Expected { Bool, Number, WholeNumber, Text, AsWritten };

// The underscore is part of the prefix and case counts: "F_speed" must be a number, while "Fspeed"
// and "f_speed" keep the type they were written with.
Expected ExpectedFor(std::string_view key) {
    if (key.starts_with("B_")) return Expected::Bool;
    if (key.starts_with("F_")) return Expected::Number;
    if (key.starts_with("I_")) return Expected::WholeNumber;
    if (key.starts_with("S_")) return Expected::Text;
    return Expected::AsWritten;
}

const char* Describe(Expected expected) {
    switch (expected) {
        case Expected::Bool: return "a bool";
        case Expected::Number: return "a number";
        case Expected::WholeNumber: return "a whole number";
        case Expected::Text: return "a text";
        case Expected::AsWritten: return "a bool, number or text";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "";
}

std::optional<std::int64_t> WholeNumberOf(double number) {
    // 2^63 is exact in a double; the range is [-2^63, 2^63).
    constexpr double LIMIT = 9223372036854775808.0;
    // The upper bound is exclusive because 2^63 doesn't fit in 64 signed bits, and casting a
    // double out of range is undefined. So 3.0 gives 3 and -2^63 converts, while 3.5, 2^63, NaN
    // and the infinities give nothing.
    if (std::isfinite(number) && std::trunc(number) == number && number >= -LIMIT && number < LIMIT) {
        return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

std::optional<std::int64_t> WholeNumberOf(const json& value) {
    // Must come before the is_number_integer test, which is also true for unsigned values. There a
    // number above the signed maximum would be converted to a wrong one instead of being refused.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(unsignedValue);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) return WholeNumberOf(value.get<double>());
    return std::nullopt;
}

void WarnWrongType(std::string_view key, const char* askedAs) {
    Log::Warningf("Remote variable \"{}\" was asked for as {} but holds another type; its default is used.", key, askedAs);
}

}  // namespace

RemoteConfig RemoteConfig::FromFile(const std::string& path) {
    JsonLoadResult loaded = JsonFile::Load(path);
    if (!loaded) {
        // The empty configuration returned here makes every lookup answer its default, so a bad
        // file doesn't stop the start.
        Log::Errorf("Remote configuration {}; every tuning variable keeps its default.", loaded.Error);
        return {};
    }
    return FromJson(*loaded.Document, path);
}

RemoteConfig RemoteConfig::FromJson(const json& document, std::string_view source) {
    RemoteConfig config;
    if (!document.is_object()) {
        Log::Errorf("Remote configuration '{}' must be a JSON object from key to value, not {}; "
                    "every tuning variable keeps its default.", source, document.type_name());
        return config;
    }
    for (const auto& [key, value] : document.items()) config.Add(key, value, source);
    // Size() counts the stored values, so refused entries are not in this number.
    Log::Infof("Remote configuration '{}': {} values read.", source, config.Size());
    return config;
}

void RemoteConfig::Add(const std::string& key, const json& value, std::string_view source) {
    const Expected expected = ExpectedFor(key);
    std::optional<Value> converted;
    switch (expected) {
        case Expected::Bool:
            if (value.is_boolean()) converted = value.get<bool>();
            break;
        case Expected::Number:
            // Whole numbers are accepted too and stored as double, so 2 under an "F_" key becomes
            // 2.0.
            if (value.is_number()) converted = value.get<double>();
            break;
        case Expected::WholeNumber:
            if (auto whole = WholeNumberOf(value)) converted = *whole;
            break;
        case Expected::Text:
            if (value.is_string()) converted = value.get<std::string>();
            break;
        case Expected::AsWritten:
            // The order keeps the written type: 5 is stored as a 64-bit whole number and 5.0 as a
            // double. A whole number too large for 64 signed bits, such as 2^63, falls through to
            // the next test and is stored as a double.
            if (value.is_boolean()) converted = value.get<bool>();
            else if (auto whole = value.is_number_integer() ? WholeNumberOf(value) : std::nullopt) converted = *whole;
            else if (value.is_number()) converted = value.get<double>();
            else if (value.is_string()) converted = value.get<std::string>();
            break;
    }
    if (!converted) {
        Log::Warningf("Remote configuration '{}': \"{}\" must be {}, not {}; its default is used.", source, key,
                      Describe(expected), value.dump());
        return;
    }
    _values.insert_or_assign(key, std::move(*converted));
}

const RemoteConfig::Value* RemoteConfig::Find(std::string_view key) const {
    // The map's std::less<> lets it search by string_view without building a std::string.
    const auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

bool RemoteConfig::LookupBool(std::string_view key, bool defaultValue) const {
    const Value* value = Find(key);
    if (!value) return defaultValue;
    // Only a real bool counts; a stored 1 is not taken as true. An absent key gives the default
    // silently, a wrong type with a warning.
    if (const auto* flag = std::get_if<bool>(value)) return *flag;
    WarnWrongType(key, "a bool");
    return defaultValue;
}

double RemoteConfig::LookupDouble(std::string_view key, double defaultValue) const {
    const Value* value = Find(key);
    if (!value) return defaultValue;
    if (const auto* number = std::get_if<double>(value)) return *number;
    // A key without a known prefix may hold a whole number, so a stored 5 answers 5.0. Beyond 2^53
    // the result may be rounded.
    if (const auto* whole = std::get_if<std::int64_t>(value)) return static_cast<double>(*whole);
    WarnWrongType(key, "a number");
    return defaultValue;
}

std::int64_t RemoteConfig::LookupLong(std::string_view key, std::int64_t defaultValue) const {
    const Value* value = Find(key);
    if (!value) return defaultValue;
    if (const auto* whole = std::get_if<std::int64_t>(value)) return *whole;
    if (const auto* number = std::get_if<double>(value)) {
        // A stored double answers only if it is whole and in range: 3.0 gives 3, while 2.5 falls
        // to the warning and the default.
        if (auto converted = WholeNumberOf(*number)) return *converted;
    }
    WarnWrongType(key, "a whole number");
    return defaultValue;
}

std::string RemoteConfig::LookupString(std::string_view key, const std::string& defaultValue) const {
    const Value* value = Find(key);
    if (!value) return defaultValue;
    // Numbers and bools are not turned into text; asking for them here warns and gives the
    // default.
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    WarnWrongType(key, "a text");
    return defaultValue;
}

}  // namespace cf
