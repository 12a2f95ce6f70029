#pragma once

#include "engine/platform/Color.h"

namespace cf {

// The colours of the battle that belong to no team: the ground, shadows, outlines, selection
// rings, arrows, obstacles and labels. Authored in content/colors.json ("battle"); the values
// here are the shipped look, used for anything the file leaves out.
struct BattlePalette {
    Color GroundTop = Color::FromHex(0xBFE6D3);      // the far ground, top of the screen
    Color GroundBottom = Color::FromHex(0x9FD6C0);   // the near ground
    Color GroundPattern = Color::FromHex(0x7DBFA6, 120);  // the dots that give the ground depth
    Color Shadow = Color::FromHex(0x1E3A34, 70);     // soft shadows under cells, stacks and walls
    Color Outline = Color::FromHex(0x23203A, 235);   // around bodies and cells when outlines are on
    Color SelectionPlayer = Color::FromHex(0xFFFFFF);  // ring of an attacker
    Color SelectionTarget = Color::FromHex(0xFFD23F);  // ring of an own cell that is the target
    Color SelectionEnemy = Color::FromHex(0xFF4D5E);   // ring of any cell not the player's
    Color ArrowValid = Color::FromHex(0xFFFFFF);
    Color ArrowInvalid = Color::FromHex(0xFF4D5E);
    Color ObstacleTop = Color::FromHex(0xD6CCBB);
    Color ObstacleSide = Color::FromHex(0xA08F7B);
    Color LabelText = Color::FromHex(0xFFFFFF);
    Color LabelOutline = Color::FromHex(0x23203A);
    Color EyeWhite = Color::FromHex(0xFFFFFF);
    Color EyePupil = Color::FromHex(0x23203A);
    Color Mouth = Color::FromHex(0x5B1F2E);
    Color LootWood = Color::FromHex(0xA0612E);   // a chest's boards
    Color LootMetal = Color::FromHex(0xFFC83D);  // a chest's bands and lock, coins
    Color LootCloth = Color::FromHex(0xC99A5B);  // a pouch
    Color LootCord = Color::FromHex(0x7A4A22);   // a pouch's cord, a coin's rim
    Color BonusBomb = Color::FromHex(0x2B2D42);    // the bomb
    Color BonusFuse = Color::FromHex(0x8D6E4C);
    Color BonusFire = Color::FromHex(0xFF7A1A);    // its spark and burst
    Color BonusSpark = Color::FromHex(0xFFE66D);
    Color BonusGrowth = Color::FromHex(0x3DDC84);  // growth arrows, magic and boost fields
    Color BonusIce = Color::FromHex(0xA8E6FF, 0xCC);   // the ice on a frozen cell
    Color BonusPoison = Color::FromHex(0x7BC950, 0xB0); // the poison cloud
};

}  // namespace cf
