#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonField.h"
#include "engine/json/JsonFile.h"

namespace cf {

// Reads one authored document, collecting every problem as "<file>: <JSON pointer>: <what>"
// instead of stopping at the first, so an author sees all that is wrong in one go. Loaders with
// checks of their own derive from it. The problem list must outlive the reader.
class JsonContentReader {
public:
    JsonContentReader(std::string_view name, std::vector<std::string>& problems) : _name(name), _problems(problems) {}

    void Problem(const JsonPointer& at, std::string_view problem) { Report(JsonFile::Problem(_name, at, problem)); }
    // How many problems this reader has reported so far.
    std::size_t ProblemCount() const { return _count; }

    // False (a problem) when `value` is no object.
    bool IsObject(const nlohmann::json& value, const JsonPointer& at) {
        if (value.is_object()) return true;
        Problem(at, "must be an object");
        return false;
    }

    // Member `key` of `object` as T into `out`. False when it is absent or null (a problem when
    // `required`) or of the wrong kind; `out` is then unchanged.
    template <class T>
    bool Read(const nlohmann::json& object, std::string_view key, T& out, const JsonPointer& at, bool required = true) {
        const auto member = object.find(key);
        if (member == object.end() || member->is_null()) {
            if (required) Problem(at / std::string(key), "is missing");
            return false;
        }
        try {
            out = JsonField::As<T>(*member, at / std::string(key));
            return true;
        } catch (const JsonValueError& error) {
            Report(JsonFile::Problem(_name, error.what()));
            return false;
        }
    }

    // Members whose names `isKnown` rejects are reported as "is not a known <what>": a misspelt
    // field would otherwise be ignored without a word.
    template <class Known>
    void CheckKnown(const nlohmann::json& object, const JsonPointer& at, Known isKnown, std::string_view what) {
        for (const auto& [key, value] : object.items())
            if (!isKnown(key)) Problem(at / key, "is not a known " + std::string(what));
    }
    void CheckKnown(const nlohmann::json& object, const JsonPointer& at, std::initializer_list<std::string_view> known) {
        CheckKnown(object, at, [&](const std::string& key) { return std::find(known.begin(), known.end(), key) != known.end(); },
                   "field");
    }

private:
    void Report(std::string problem) {
        _problems.push_back(std::move(problem));
        ++_count;
    }

    std::string _name;
    std::vector<std::string>& _problems;
    std::size_t _count = 0;
};

// A content file opened the way nearly every loader starts: read and parsed, its root an object,
// and a reader that reports against the file's name. Open() reports a file that can't be read or
// parsed, or whose root is no object, to `problems` and gives none; the list must outlive it.
struct JsonContentDocument {
    nlohmann::json Root;
    JsonContentReader Reader;

    static std::optional<JsonContentDocument> Open(const std::filesystem::path& path, std::vector<std::string>& problems);
    // The same for `text` that came from `name`.
    static std::optional<JsonContentDocument> Parse(std::string_view text, std::string_view name,
                                                    std::vector<std::string>& problems);
};

}  // namespace cf
