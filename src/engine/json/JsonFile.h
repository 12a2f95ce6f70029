#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace cf {

// A JSON document read from a file, or why it could not be read.
struct JsonLoadResult {
    std::optional<nlohmann::json> Document;
    // When there is no document: "<name>:<line>:<column>: <reason>" for a syntax error, or
    // "<name>: <reason>" when the file can't be read.
    std::string Error;

    explicit operator bool() const { return Document.has_value(); }
};

// Loading authored JSON content with messages that say which file and where.
class JsonFile {
public:
    // Reads and parses a file; messages name it as `path` is written.
    static JsonLoadResult Load(const std::filesystem::path& path);
    // Parses text that came from `name`.
    static JsonLoadResult Parse(std::string_view text, std::string_view name);

    // "<name>: <pointer>: <problem>", for example "levels/level_03.json: /cells/2/power: must
    // be >= 0"; the pointer is left out at the root.
    static std::string Problem(std::string_view name, const nlohmann::json::json_pointer& at, std::string_view problem);
    // The same for a JsonValueError's what().
    static std::string Problem(std::string_view name, std::string_view problem);
};

}  // namespace cf
