#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "framework/storage/SerializableDictionary.h"
#include "game/map/TeamID.h"

namespace cf {

// How one enemy team plays a level, as authored in the level's "enemies" section.
struct EnemyAIData {
    // x = shortest, y = longest wait between two turns, in seconds of game time, before the
    // remote ATTACK_INTERVAL_FACTOR.
    glm::vec2 MinMaxAttackInterval{2.0f, 4.0f};
    // The team's first turns (numbered from 0) below this one never target the player.
    std::int32_t AllowedAttackPlayerTurn = 0;
};

// The per-team settings of a level's enemy controller; a team without an entry never moves.
class EnemyAIDataDictionary : public SerializableDictionary<TeamID, EnemyAIData> {};

}  // namespace cf
