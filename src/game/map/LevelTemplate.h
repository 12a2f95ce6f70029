#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "framework/storage/SerializableDictionary.h"
#include "game/flow/BonusType.h"
#include "game/map/CellRulesData.h"
#include "game/map/CellTemplate.h"
#include "game/map/TeamID.h"

namespace cf {

// Something on the ground that blocks straight paths between cells.
struct ObstacleTemplate {
    enum class Shape {
        Segment,  // a wall from From to To, Thickness wide
        Box,      // a rectangle of Size (along x, z) around Center, turned by Rotation
    };
    Shape Kind = Shape::Segment;
    glm::vec2 From{0.0f};
    glm::vec2 To{0.0f};
    float Thickness = 0.0f;  // world units; 0 is a line
    glm::vec2 Center{0.0f};
    glm::vec2 Size{0.0f};
    float Rotation = 0.0f;   // degrees about the vertical axis
};

// One bonus a level may offer, as authored: its kind and that kind's numbers (the others keep
// their defaults and mean nothing for it).
struct BonusTemplate {
    BonusType Type = BonusType::Bomb;
    bool DontShowOnUI = true;        // taken from the map; the global kinds are always offered in the window
    std::string Name;                // the window's name for it: a text key
    std::int32_t RequiredUnitsCount = 20;  // bomb: the least enemy stack it lands on
    float AnimationDuration = 0.5f;        // bomb: seconds it takes to grow in and out
    std::int32_t UnitsCount = 10;          // growth: troops it adds
    float EnemyPowerAdvantageFactor = 1.2f;  // boost, freeze, poison: appear while factor x P <= E
    float BonusDuration = 10.0f;           // boost, freeze: real seconds the effect lasts
    float BoostFactor = 0.5f;              // boost: the player's growth intervals are multiplied by it
    float EnemyPowerDecreaseFactor = 0.5f; // poison: the share of its power each enemy stack keeps
};

// A level's bonus schedule as authored: how long an offer lasts and the candidates in priority
// order, and the traits an authored event may offer.
struct LevelBonusesTemplate {
    float BonusDuration = 10.0f;  // seconds a bonus stays on offer
    std::vector<BonusTemplate> Bonuses;
    float TraitDuration = 10.0f;
    std::vector<BonusTemplate> Traits;
};

// The per-team settings of the enemy controller, as authored (read by the enemy AI).
class EnemySettingsDictionary : public SerializableDictionary<TeamID, nlohmann::json> {};

// One level as authored: everything a fresh level object tree is built from. Immutable once
// loaded and shared by the level storages and the levels built from it.
struct LevelTemplate {
    std::string Name;                  // for logs
    std::string File;                  // where it was read from, for messages
    float MarchingSpeed = 1.0f;        // world units per second
    glm::vec3 CameraPosition{0.0f};    // world position of the camera for this level
    TeamCellRuleDataDictionary Rules;  // per-team cell rules
    std::vector<CellTemplate> Cells;   // in authored order, which is the order of every walk
    std::vector<ObstacleTemplate> Obstacles;
    EnemySettingsDictionary Enemies;
    std::vector<std::string> TutorialCells;  // the demonstration's cells in order: none, or two or more
    bool Instruction = false;          // the first level's instruction label shows over the map
    std::optional<LevelBonusesTemplate> Bonuses;  // none: the level offers no bonus
    nlohmann::json Document;           // the whole file, for sections read by other parts
};

}  // namespace cf
