#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/platform/Color.h"
#include "engine/scene/Component.h"

namespace cf {

class ScreenProjector;
class ShapePen;
struct BattleDrawStyle;
struct ObstacleTemplate;

// One stone block of an obstacle: a box standing on the ground.
struct ObstacleBlock {
    glm::vec2 Center{0.0f};     // world x, z
    glm::vec2 Axis{1.0f, 0.0f}; // world x, z of the block's length, unit length
    glm::vec2 HalfSize{0.5f};   // along Axis and across it, world units
    float Height = 0.6f;        // world units
    float Shade = 0.0f;         // -1..1, a little variety between blocks
};

// What blocks the paths of a level, drawn so a player sees why an order is refused: a wall is
// a row of stone blocks along its segment, a box one big block.
//
// Lifetime: a component on the level's root, made from the level's template when it is built.
class ObstaclesView : public Component {
public:
    static constexpr float WALL_HEIGHT = 0.55f;
    static constexpr float BOX_HEIGHT = 0.7f;
    static constexpr float MIN_WALL_WIDTH = 0.35f;  // a wall of thickness 0 is still seen
    static constexpr float BLOCK_LENGTH = 0.9f;     // a wall is cut into blocks of about this
    static constexpr float BLOCK_GAP = 0.06f;

    explicit ObstaclesView(const std::vector<ObstacleTemplate>& obstacles);

    const std::vector<ObstacleBlock>& Blocks() const { return _blocks; }

    static void PaintShadow(ShapePen& pen, const ScreenProjector& projector, const ObstacleBlock& block,
                            const BattleDrawStyle& style);
    static void PaintBlock(ShapePen& pen, const ScreenProjector& projector, const ObstacleBlock& block,
                           const BattleDrawStyle& style);
    static glm::vec3 BlockCenter(const ObstacleBlock& block) { return {block.Center.x, 0.0f, block.Center.y}; }

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    std::vector<ObstacleBlock> _blocks;
};

}  // namespace cf
