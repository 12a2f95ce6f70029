/*
 * Translates orders between cells into screen points, so that a bot acts through the same pointer
 * input as a person.
 */
#include "app/battle/BotBoard.h"

#include <vector>

#include "app/battle/BoardLook.h"
#include "app/battle/BotFinger.h"
#include "framework/camera/Camera.h"
#include "game/map/MapCellReads.h"

namespace cf {

glm::vec2 BotBoard::ScreenPoint(const MapCell& cell) const {
    const glm::vec3 screen = View.WorldToScreenPoint(MapCellReads::Position(cell));
    return {screen.x, screen.y};
}

bool BotBoard::Drag(const BotOrder& order) {
    std::vector<glm::vec2> points;
    for (const MapCell* attacker : order.Attackers) points.push_back(ScreenPoint(*attacker));
    // The target goes last because the finger releases at the final point.
    if (order.Target) points.push_back(ScreenPoint(*order.Target));
    return Finger.Play(points);
}

}  // namespace cf
