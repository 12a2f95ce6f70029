#pragma once

#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/json/JsonContentReader.h"

namespace cf {

// Reads the enemy AI's authored JSON with the checks its values share: waits and chances.
class EnemyContentReader : public JsonContentReader {
public:
    using JsonContentReader::JsonContentReader;

    // A required [shortest, longest] pair of seconds: 0 <= shortest <= longest, longest > 0.
    bool ReadSeconds(const nlohmann::json& object, std::string_view key, glm::vec2& out, const JsonPointer& at);
    // A required chance in [0, 1].
    bool ReadChance(const nlohmann::json& object, std::string_view key, float& out, const JsonPointer& at);
};

}  // namespace cf
