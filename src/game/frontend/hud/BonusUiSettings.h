#pragma once

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"

namespace cf {

// The look and layout of the bonus window (content/hud.json, "bonusWindow"). Sizes and places
// are canvas units of the 720 x 1280 reference screen.
struct BonusWindowSettings {
    glm::vec2 ButtonAnchor{1.0f, 0.0f};        // the button's corner of the screen (0, 0 bottom-left .. 1, 1)
    glm::vec2 ButtonPosition{-112.0f, 560.0f};  // the button's centre from that corner
    float ButtonSize = 150.0f;                 // the round button's diameter
    float RimThickness = 14.0f;                // the countdown rim around it
    float IconScale = 0.62f;                   // the kind's picture, as a share of the button
    float PanelSize = 440.0f;                  // the trait panel's width and height
    glm::vec2 PanelPosition{0.0f, 90.0f};      // the panel's centre from the screen's centre
    float NameFontSize = 46.0f;                // the trait's name on the panel's banner
    Color ButtonFace = Color::FromHex(0xFFFFFF);
    Color ButtonEdge = Color::FromHex(0xD5DEF2);
    Color RimTrack = Color::FromHex(0x2B3353, 150);  // the emptied part of the rim
    Color RimFill = Color::FromHex(0xFFC53D);        // the time left
    Color PanelFace = Color::FromHex(0x4A8DFF);
    Color PanelEdge = Color::FromHex(0x2F6BD8);
    Color Banner = Color::FromHex(0xFF8A3D);
    Color BannerEdge = Color::FromHex(0xD9601A);
    Color NameText = Color::FromHex(0xFFFFFF);
};

// The look of the tappable label a bonus on a cell carries (content/hud.json, "bonusBanner").
struct BonusBannerSettings {
    glm::vec2 Size{170.0f, 72.0f};  // canvas units
    float FontSize = 40.0f;
    Color Face = Color::FromHex(0xFF4D5E);
    Color Edge = Color::FromHex(0xC22A3A);
    Color Text = Color::FromHex(0xFFFFFF);
    Color TextOutline = Color::FromHex(0x7A1420);
    Color Shadow = Color::FromHex(0x141B38, 70);
};

}  // namespace cf
