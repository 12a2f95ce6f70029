#pragma once

#include <glm/vec2.hpp>

namespace cf {

class BotFinger;
class Camera;
class Level;
class MapCell;
class Time;
class UnitsPathRaycaster;
struct BotOrder;

// What a bot may look at and do in a battle: it reads the map like a person watching the
// screen, and acts only through its finger; it never gives an order itself.
// Every reference is to the running battle and lives as long as it.
struct BotBoard {
    const Level& Battle;
    const UnitsPathRaycaster& Paths;  // the same path test the selection uses for orders
    const Camera& View;
    const Time& Clock;
    BotFinger& Finger;

    // Where the cell's centre is on the screen, in pixels.
    glm::vec2 ScreenPoint(const MapCell& cell) const;
    // Plays the order as a drag from the first attacker over the others to the target; false
    // while the finger is still busy.
    bool Drag(const BotOrder& order);
};

}  // namespace cf
