#pragma once

#include <vector>

#include "engine/platform/Color.h"
#include "game/map/TeamID.h"

namespace cf {

class CellsColorsScheme;
class Scheduler;
class SceneObject;
class UnitsBalanceBarUI;

// How the balance bar is built: which teams get a segment (left to right), how often it recounts
// and the colours of its frame. The segments themselves take their teams' bar colours.
struct BalanceBarLook {
    std::vector<TeamID> Teams{TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3};
    double UpdateInterval = 0.2;                     // seconds of game time between recounts
    float Border = 5.0f;                             // canvas units of frame around the segments
    Color Frame = Color::FromHex(0xFFFFFF);          // the rim around the bar
    Color Track = Color::FromHex(0x2B3353);          // behind the segments
    Color Shadow = Color::FromHex(0x1B2440, 70);     // the soft drop shadow
    Color Gloss = Color::FromHex(0xFFFFFF, 80);      // the highlight over the upper half
};

// Builds the balance bar under `parent`: a pill-shaped frame, one segment per team clipped to the
// pill so the ends stay round, and a gloss on top. The caller places the returned bar's UiRect;
// the segments fill it. Nothing of it takes the pointer, so a press on the bar still reaches the map.
class UnitsBalanceBarBuilder {
public:
    UnitsBalanceBarBuilder() = delete;

    static UnitsBalanceBarUI& Build(SceneObject& parent, const CellsColorsScheme& colorsScheme, Scheduler& scheduler,
                                    const BalanceBarLook& look = {});
};

}  // namespace cf
