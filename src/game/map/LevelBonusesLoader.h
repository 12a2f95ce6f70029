#pragma once

#include <nlohmann/json.hpp>

namespace cf {

class JsonContentReader;
struct LevelTemplate;

// Reads a level file's "bonuses" section into its template: the offer's duration and the
// candidates in priority order, the traits' duration and the traits, each with its kind's
// numbers in range. Every problem names the field; an absent section is a level without bonuses.
class LevelBonusesLoader {
public:
    LevelBonusesLoader() = delete;

    static void Read(JsonContentReader& reader, const nlohmann::json& document, LevelTemplate& level);
};

}  // namespace cf
