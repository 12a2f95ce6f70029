#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace cf {

// The engine's JSON serializer for saved records: a type takes part through its to_json and
// from_json (found by argument-dependent lookup, as nlohmann does it).
class JsonSerializer {
public:
    // Compact text without spaces, members in name order: {"_list":[0,3]}. Throws
    // nlohmann::json::exception when the value has no JSON text (a string that is not UTF-8).
    template <class T>
    static std::string ToJson(const T& value) {
        return nlohmann::json(value).dump();
    }

    // The value read from `text`, or nothing when the text is not JSON, is null, or does not
    // fit T. Never throws: stored text may be anything.
    template <class T>
    static std::optional<T> FromJson(std::string_view text) {
        auto document = nlohmann::json::parse(text, nullptr, false);
        if (document.is_discarded() || document.is_null()) return std::nullopt;
        try {
            T value{};
            document.get_to(value);
            return value;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
};

}  // namespace cf
