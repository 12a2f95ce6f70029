#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/json/JsonField.h"
#include "engine/json/JsonFile.h"

namespace cf {

// Reads the enemy AI's authored JSON, collecting every problem ("<file>: <pointer>: <problem>")
// instead of stopping at the first. The problem list must outlive the reader.
class EnemyContentReader {
public:
    EnemyContentReader(std::string_view name, std::vector<std::string>& problems) : _name(name), _problems(problems) {}

    void Problem(const JsonPointer& at, std::string_view problem);
    // How many problems this reader has reported so far.
    std::size_t ProblemCount() const { return _count; }

    // Member `key` of `object` as T into `out`. False when it is absent (a problem when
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

    // A required [shortest, longest] pair of seconds: 0 <= shortest <= longest, longest > 0.
    bool ReadSeconds(const nlohmann::json& object, std::string_view key, glm::vec2& out, const JsonPointer& at);
    // A required chance in [0, 1].
    bool ReadChance(const nlohmann::json& object, std::string_view key, float& out, const JsonPointer& at);

    // False (a problem) when `value` is no object.
    bool IsObject(const nlohmann::json& value, const JsonPointer& at);
    // Reports the members of `object` other than `known`: a misspelt field would go unnoticed.
    void CheckKnown(const nlohmann::json& object, const JsonPointer& at, std::initializer_list<std::string_view> known);

private:
    void Report(std::string problem);

    std::string _name;
    std::vector<std::string>& _problems;
    std::size_t _count = 0;
};

}  // namespace cf
