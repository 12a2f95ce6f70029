#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "framework/storage/SerializableDictionary.h"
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
    nlohmann::json Document;           // the whole file, for sections read by other parts
};

}  // namespace cf
