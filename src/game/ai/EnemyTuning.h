#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace cf {

// The authored side of one enemy chance: the fallback used when the remote per-level list is
// unusable (and for the softened counter-attack), and the list used while no remote getter is set.
struct EnemyChanceTuning {
    float DefaultValue = 0.0f;  // chance in [0, 1]
    std::string TestValues;     // a per-level list ("0.2,0.4"); empty: none
};

// One enemy reaction: its chance and the wait before it acts.
struct EnemyReactionTuning {
    EnemyChanceTuning Chance;
    glm::vec2 Delay{0.0f, 0.0f};  // x = shortest, y = longest, seconds of game time
};

// The authored enemy tuning of the game (content/enemy_tuning.json). The values written here
// are the fallbacks for a field that the file gets wrong.
struct EnemyTuning {
    EnemyReactionTuning CounterAttack{{0.0f, ""}, {1.0f, 2.5f}};
    EnemyReactionTuning Dodge{{0.2f, ""}, {0.3f, 0.8f}};
    EnemyReactionTuning Defend{{0.3f, ""}, {0.4f, 1.0f}};
    EnemyChanceTuning StopAttack{0.5f, ""};
    // Levels with a smaller stored index neither raise nor clear the win streak.
    int SkipLevelsForDifficulty = 3;
};

}  // namespace cf
