#pragma once

#include "engine/platform/Color.h"

namespace cf {

// One picture of the win screen's progress map: the player's island of regions, drawn by code,
// with so many of its regions taken, on a sea of the background colour. A plain value.
struct WinscreenMapData {
    static constexpr int REGIONS = 37;  // the island: a hexagon of cells three rings around one

    Color Background = Color::FromHex(0x57C3F0);  // the sea
    int Map = 1;                                  // regions taken on this picture, 0..REGIONS

    friend bool operator==(const WinscreenMapData&, const WinscreenMapData&) = default;
};

}  // namespace cf
