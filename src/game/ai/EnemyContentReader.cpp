/*
 * Adds range checks to the values read by the base JSON reader. Both methods write `out` only
 * after the last check has passed, so a default set by the caller survives a bad value.
 */
#include "game/ai/EnemyContentReader.h"

#include <cmath>
#include <vector>

namespace cf {

bool EnemyContentReader::ReadSeconds(const nlohmann::json& object, std::string_view key, glm::vec2& out,
                                const JsonPointer& at) {
    std::vector<float> pair;
    if (!Read(object, key, pair, at)) return false;
    const JsonPointer here = at / std::string(key);
    if (pair.size() != 2) {
        Problem(here, "must be [shortest, longest] seconds");
        return false;
    }
    const float shortest = pair[0];
    const float longest = pair[1];
    // The shortest wait may be 0 but the longest may not: [0, 2] passes this test and [0, 0] is
    // refused.
    if (!std::isfinite(shortest) || !std::isfinite(longest) || shortest < 0.0f || !(longest > 0.0f)) {
        Problem(here, "must be 0 or more seconds, the longest above 0");
        return false;
    }
    if (longest < shortest) {
        Problem(here, "the longest wait must not be shorter than the shortest");
        return false;
    }
    out = {shortest, longest};
    return true;
}

bool EnemyContentReader::ReadChance(const nlohmann::json& object, std::string_view key, float& out, const JsonPointer& at) {
    float chance = 0.0f;
    if (!Read(object, key, chance, at)) return false;
    // Negating the whole range test refuses NaN too, since both comparisons are false for it.
    if (!(chance >= 0.0f && chance <= 1.0f)) {
        Problem(at / std::string(key), "must be a chance from 0 to 1");
        return false;
    }
    out = chance;
    return true;
}

}  // namespace cf
