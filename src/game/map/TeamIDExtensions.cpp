/*
 * Converts teams to and from their names through one shared table, so the five named values
 * survive a round trip; the "TeamID(7)" form does not parse back.
 */
#include "game/map/TeamIDExtensions.h"

#include <array>
#include <utility>

#include <fmt/format.h>

namespace cf {

namespace {

constexpr std::array<std::pair<TeamID, std::string_view>, 5> NAMES{{
    {TeamID::None, "None"},
    {TeamID::Player, "Player"},
    {TeamID::Enemy_1, "Enemy_1"},
    {TeamID::Enemy_2, "Enemy_2"},
    {TeamID::Enemy_3, "Enemy_3"},
}};

}  // namespace

bool TeamIDExtensions::IsEnemy(TeamID team) {
    // Enemies() covers the values 2, 3 and 4, so a value of 5 is not an enemy here.
    for (TeamID enemy : Enemies())
        if (enemy == team) return true;
    return false;
}

std::string TeamIDExtensions::Name(TeamID team) {
    for (const auto& [value, name] : NAMES)
        if (value == team) return std::string(name);
    return fmt::format("TeamID({})", static_cast<int>(team));
}

std::optional<TeamID> TeamIDExtensions::Parse(std::string_view name) {
    // The match is exact and case-sensitive: "player" gives nothing.
    for (const auto& [value, text] : NAMES)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace cf
