/*
 * Finds cells on the screen by reaching through the running game to its level and camera. The game
 * object is dereferenced unchecked, so call these only once the loading screen has given way to
 * the game.
 */
#include "WindowGameFixture.h"

#include "framework/camera/Camera.h"
#include "game/flow/states/GameServices.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"

namespace cf::testing {

cf::Level* WindowGameWorld::Level() const { return game->Game()->LevelBuilder().CurrentLevel(); }

const Camera& WindowGameWorld::MainCamera() const { return game->Game()->MainCamera(); }

glm::vec2 WindowGameWorld::ScreenOf(const MapCell& cell) const {
    const glm::vec3 p = MainCamera().WorldToScreenPoint(cell.Position());
    return {p.x, p.y};
}

glm::vec2 WindowGameWorld::ScreenOf(TeamID team) const {
    for (const MapCell* cell : Level()->CellContainer().Cells())
        if (cell->Owner().Value() == team) return ScreenOf(*cell);
    // Records a failure without stopping the test, so the caller still gets a point.
    ADD_FAILURE() << "no cell of the team";
    return {};
}

}  // namespace cf::testing
