#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "game/map/TeamID.h"

namespace cf {

// How a cell's loot opens when the player first takes the cell: a chest that jumps, shakes and
// shrinks away, a pouch that squeezes and hops, a plain coin that swells and goes, or nothing
// to see (then it pays nothing either).
enum class LootViewKind { None, Chest, Pouch, Coin };

// Coins lying on a cell, paid once, the first time the player captures it.
struct CellLootTemplate {
    LootViewKind View = LootViewKind::Chest;
    float RewardFactor = 0.0f;    // share of the level's coin reward it pays
    std::int32_t RewardView = 0;  // coins shown flying to the counter; changes nothing paid

    bool operator==(const CellLootTemplate&) const = default;
};

// One authored cell, as read from its level file. Every built cell keeps its own copy
// (MapCell::Authored), and whatever needs an authored value of a cell reads it there: a new
// field is added here, read in LevelTemplateLoader, and used where it matters (docs/battle.md).
// Positions are on the ground plane: x and z of the world, y = 0.
struct CellTemplate {
    std::string Name;           // unique within the level; the cell object's name
    glm::vec2 Position{0.0f};   // world x, z
    float HitRadius = 1.0f;     // the cell's own area, world units
    float TriggerRadius = 1.0f; // the larger area the selection may also answer to (>= HitRadius)
    bool TriggerAlwaysOn = false;  // the larger area answers whatever the remote magnet switch says
    TeamID Team = TeamID::None; // owner at level start
    std::int32_t Power = 0;     // stack power at level start
    std::optional<CellLootTemplate> Loot;  // none on most cells

    bool operator==(const CellTemplate&) const = default;
};

}  // namespace cf
