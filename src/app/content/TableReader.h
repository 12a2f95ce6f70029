#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonField.h"
#include "engine/json/JsonFile.h"

namespace cf {

// Reads one balance table file, collecting every problem as "<file>: <pointer>: <what>"
// instead of stopping at the first. The problem list must outlive the reader.
class TableReader {
public:
    TableReader(std::string_view file, std::vector<std::string>& problems) : _file(file), _problems(problems) {}

    void Problem(const JsonPointer& at, std::string_view problem) {
        _problems.push_back(JsonFile::Problem(_file, at, problem));
    }

    // Required member `key` of `object` as T; false (reported) when it is absent or of the
    // wrong kind, `out` then unchanged.
    template <class T>
    bool Read(const nlohmann::json& object, std::string_view key, T& out, const JsonPointer& at) {
        try {
            const auto member = object.find(key);
            if (member == object.end()) throw JsonValueError(at / std::string(key), "is missing");
            out = JsonField::As<T>(*member, at / std::string(key));
            return true;
        } catch (const JsonValueError& error) {
            _problems.push_back(JsonFile::Problem(_file, error.what()));
            return false;
        }
    }

    bool IsObject(const nlohmann::json& value, const JsonPointer& at) {
        if (!value.is_object()) Problem(at, "must be an object");
        return value.is_object();
    }

    // Members other than `known` are reported: a misspelt field would otherwise be ignored.
    void CheckKnown(const nlohmann::json& object, const JsonPointer& at, std::initializer_list<std::string_view> known);

private:
    std::string _file;
    std::vector<std::string>& _problems;
};

}  // namespace cf
