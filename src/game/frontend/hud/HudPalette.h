#pragma once

#include <vector>

#include "engine/platform/Color.h"

namespace cf {

// The colours of the menus and the heads-up display (content/hud.json, "palette"). The values
// here are the shipped look, used for anything the file leaves out.
struct HudPalette {
    Color Panel = Color::FromHex(0xFFFFFF);          // window bodies
    Color PanelEdge = Color::FromHex(0xD5DEF2);      // the rim under a panel's face
    Color Shadow = Color::FromHex(0x141B38, 70);     // soft drop shadows
    Color Ink = Color::FromHex(0x2B3353);            // dark text on light panels
    Color InkSoft = Color::FromHex(0x7C86A8);        // secondary text and links
    Color TextLight = Color::FromHex(0xFFFFFF);      // text on colour and over the map
    Color TextOutline = Color::FromHex(0x23203A);    // outlines of light text
    Color Accent = Color::FromHex(0x4A8DFF);         // headers, the menu and toggle buttons
    Color AccentDark = Color::FromHex(0x2F6BD8);     // their rims
    Color Confirm = Color::FromHex(0x34C77B);        // the OK and close buttons
    Color ConfirmDark = Color::FromHex(0x1F9E5C);
    Color Cross = Color::FromHex(0xFF4D5E);          // the cross over a switched-off option
    Color Gold = Color::FromHex(0xFFC53D);           // coins
    Color GoldDark = Color::FromHex(0xE0901A);
    Color GoldLight = Color::FromHex(0xFFE9A3);
    Color Backdrop = Color::FromHex(0x101632, 150);  // dims what lies behind a window
    Color LoaderTop = Color::FromHex(0x5F8BFF);      // the loading screen's sky, top to bottom
    Color LoaderBottom = Color::FromHex(0xA77BFF);
    Color BarTrack = Color::FromHex(0x2B3353);       // behind bar fills and segments
    Color Rays = Color::FromHex(0xFFF1B8, 90);       // god rays
    Color Shines = Color::FromHex(0xFFFFFF, 110);    // the sparkle over them
    std::vector<Color> Confetti{Color::FromHex(0xFF4D5E), Color::FromHex(0xFFC53D), Color::FromHex(0x34C77B),
                                Color::FromHex(0x4A8DFF), Color::FromHex(0xA77BFF), Color::FromHex(0xFF8FC7)};
};

}  // namespace cf
