#pragma once

#include <cstdint>

namespace cf {

// What the win screen hands back when the player has collected: the coins to add (the screen
// adds none itself) and whether they came from the rewarded video. A plain value.
struct WinScreenResult {
    std::int32_t Reward = 0;
    bool AdWatched = false;

    friend bool operator==(const WinScreenResult&, const WinScreenResult&) = default;
};

}  // namespace cf
