#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/platform/Color.h"
#include "game/map/TeamID.h"
#include "game/map/presentation/ScreenProjector.h"

namespace cf {

class MapCell;
class MapCellPresenter;
class ScreenProjector;
class ShapeBatch;
class ShapePen;
struct BattleDrawStyle;

// Draws a cell as a low round plinth on the ground: its soft shadow, the selection ring around
// it, the plinth in the owner's base colour and the area on top in its power tint. The ring goes
// under the plinth, the shadow under both. With the team markers on, the area carries the
// owner's mark.
class CellPainter {
public:
    static constexpr float PLINTH_HEIGHT = 0.2f;  // world units
    static constexpr float AREA_SHARE = 0.82f;    // the area's radius, of the cell's
    static constexpr float RING_INNER = 1.1f;     // of the cell's radius, at ring scale 1
    static constexpr float RING_OUTER = 1.3f;

    CellPainter() = delete;

    // The plinth as the camera sees it: its foot and its top.
    struct Plinth {
        ScreenEllipse Bottom;
        ScreenEllipse Top;
    };

    // The soft shadow a cell of `radius` casts, as an ellipse on the screen.
    static ScreenEllipse Shadow(const ScreenProjector& projector, const glm::vec3& center, float radius);
    static float ShadowFeather(const BattleDrawStyle& style);
    static Plinth PlinthOf(const ScreenProjector& projector, const MapCell& cell);
    // The ring alone; nothing while it is hidden.
    static void PaintRing(ShapePen& pen, const ScreenProjector& projector, const MapCellPresenter& cell,
                          const BattleDrawStyle& style);
    // The plinth and its area, at the screen place `plinth` gives; with `mark`, the team's mark
    // on the area's near side, where the stack standing in the middle leaves it seen.
    static void PaintPlinth(ShapePen& pen, const Plinth& plinth, Color base, Color area, const BattleDrawStyle& style,
                            std::optional<TeamID> mark = std::nullopt);
    // The plinth without its area: what changes only with the owner. The area lies inside the
    // top's rim, so painting it after this gives the same picture as PaintPlinth.
    static void PaintPlinthBody(ShapePen& pen, const Plinth& plinth, Color base, const BattleDrawStyle& style);
    // The area alone, centred on the top at `center` with the top's `topRadii`. Painted in white
    // it is a picture that a copy tinted by the area colour turns into that colour's area.
    static void PaintArea(ShapeBatch& batch, glm::vec2 center, glm::vec2 topRadii, Color area);
    // The team's mark on the area of the plinth whose top is `top`, and where its middle lies.
    static void PaintMark(ShapePen& pen, const ScreenEllipse& top, TeamID team, Color color);
    static glm::vec2 MarkCenter(const ScreenEllipse& top);
};

}  // namespace cf
