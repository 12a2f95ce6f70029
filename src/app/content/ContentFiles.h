#pragma once

namespace cf {

// Where each part of the authored content lives, relative to the content folder.
namespace ContentFiles {

inline constexpr const char* LEVELS_INDEX = "levels/levels.json";  // storages and rewards
inline constexpr const char* UPGRADES = "upgrades.json";
inline constexpr const char* RESTART_FACTORS = "restart_factors.json";
inline constexpr const char* ENEMY_TUNING = "enemy_tuning.json";
inline constexpr const char* COLORS = "colors.json";
inline constexpr const char* STACKS = "stacks.json";
inline constexpr const char* PUBLISHER = "publisher.json";
inline constexpr const char* CAMERA = "camera.json";
inline constexpr const char* BOTS = "bots.json";  // the balance bots' pace
inline constexpr const char* SKINS = "skins.json";
inline constexpr const char* TIME = "time.json";  // the trusted time's server

}  // namespace ContentFiles

}  // namespace cf
