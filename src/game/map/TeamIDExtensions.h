#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include "game/map/TeamID.h"

namespace cf {

// Helpers on TeamID shared by the whole game.
class TeamIDExtensions {
public:
    TeamIDExtensions() = delete;

    // Enemy_1, Enemy_2, Enemy_3 in this order, produced lazily; each call gives a fresh view.
    static auto Enemies() {
        return std::views::iota(static_cast<int>(TeamID::Enemy_1), static_cast<int>(TeamID::Enemy_3) + 1) |
               std::views::transform([](int value) { return static_cast<TeamID>(value); });
    }

    // True exactly for the values of Enemies().
    static bool IsEnemy(TeamID team);

    // "None", "Player", "Enemy_1"...; any other value as "TeamID(7)".
    static std::string Name(TeamID team);
    // The team of a name written by Name(); nothing for anything else.
    static std::optional<TeamID> Parse(std::string_view name);
};

}  // namespace cf
