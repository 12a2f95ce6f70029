#include "app/battle/BotBoard.h"

#include "framework/camera/Camera.h"
#include "game/map/MapCell.h"

namespace cf {

glm::vec2 BotBoard::ScreenPoint(const MapCell& cell) const {
    const glm::vec3 screen = View.WorldToScreenPoint(cell.Position());
    return {screen.x, screen.y};
}

}  // namespace cf
