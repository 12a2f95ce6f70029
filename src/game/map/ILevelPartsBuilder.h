#pragma once

namespace cf {

class Level;
struct LevelTemplate;

// Adds a part of its own to every freshly built level, before Level::Init: the enemy
// controller, the bonus schedule, the views, the tutorial set-up. Registered with the
// LevelBulder, which calls the builders in registration order; each must outlive the builder.
class ILevelPartsBuilder {
public:
    virtual ~ILevelPartsBuilder() = default;

    // `level`'s tree is complete (cells, units object). Parts go on the level's object or below
    // it, so that they stop with the level the moment it is discarded.
    virtual void BuildParts(Level& level, const LevelTemplate& levelTemplate) = 0;
};

}  // namespace cf
