#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonField.h"
#include "engine/json/JsonFile.h"

namespace cf {

// Reads one authored document for the views' loaders, collecting every problem with the file
// and the JSON pointer of the field instead of stopping at the first. The problem list must
// outlive the reader.
class ContentReader {
public:
    ContentReader(std::string_view name, std::vector<std::string>& problems) : _name(name), _problems(problems) {}

    void Problem(const JsonPointer& at, std::string_view problem) {
        _problems.push_back(JsonFile::Problem(_name, at, problem));
    }

    bool IsObject(const nlohmann::json& value, const JsonPointer& at) {
        if (value.is_object()) return true;
        Problem(at, "must be an object");
        return false;
    }

    // Member `key` as T into `out`: false when it is absent (a problem when `required`) or bad.
    template <class T>
    bool Read(const nlohmann::json& object, std::string_view key, T& out, const JsonPointer& at, bool required) {
        const auto member = object.find(key);
        if (member == object.end() || member->is_null()) {
            if (required) Problem(at / std::string(key), "is missing");
            return false;
        }
        try {
            out = JsonField::As<T>(*member, at / std::string(key));
            return true;
        } catch (const JsonValueError& error) {
            _problems.push_back(JsonFile::Problem(_name, error.what()));
            return false;
        }
    }

    // Members whose names `isKnown` rejects are reported: a misspelt field would otherwise be
    // ignored without a word.
    template <class Known>
    void CheckKnown(const nlohmann::json& object, const JsonPointer& at, Known isKnown, std::string_view what) {
        for (const auto& [key, value] : object.items()) {
            if (!isKnown(key)) Problem(at / key, "is not a known " + std::string(what));
        }
    }
    void CheckKnown(const nlohmann::json& object, const JsonPointer& at, std::initializer_list<std::string_view> known) {
        CheckKnown(object, at, [&](const std::string& key) { return std::find(known.begin(), known.end(), key) != known.end(); },
                   "field");
    }

private:
    std::string _name;
    std::vector<std::string>& _problems;
};

}  // namespace cf
