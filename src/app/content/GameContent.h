#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/content/BotPaceSettings.h"
#include "app/content/CameraSettings.h"
#include "app/content/UpgradeTables.h"
#include "game/flow/GameTimeController.h"
#include "game/ai/EnemyTuning.h"
#include "game/map/LevelsDataConfig.h"
#include "game/map/LevelsStorageDistributor.h"
#include "game/units/RestartGrowFactorConfig.h"

namespace cf {

// The game's authored data as the model's config objects: the level sequences with their
// templates, the reward table, the upgrade tables, the restart factor table, the enemy
// tuning and the balance bots' pace. Read once at start; the level templates are shared,
// immutable, by every level built.
struct GameContent {
    LevelsStorageDistributor Distributor;
    LevelsDataConfig LevelsData;
    UpgradeTables Upgrades;
    RestartGrowFactorConfig RestartFactors;
    EnemyTuning Enemy;
    CameraSettings Camera;
    GameTimeSettings Time;
    BotPaceSettings Bots;
};

// What was read and every problem found, each "<file>: <JSON pointer>: <what>". A part with a
// problem keeps what could be read (or the built-in values); a game must not start on it.
struct GameContentLoad {
    GameContent Content;
    std::vector<std::string> Problems;
    // What may well be a slip but still plays (a level decided at its start); same form.
    std::vector<std::string> Warnings;

    bool IsValid() const { return Problems.empty(); }
};

}  // namespace cf
