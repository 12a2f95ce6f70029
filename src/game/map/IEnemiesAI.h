#pragma once

namespace cf {

// The enemy controller of a level, as the level starts it: a component in the level's tree
// whose routines stop with the level.
class IEnemiesAI {
public:
    virtual ~IEnemiesAI() = default;

    // Starts the enemy teams' turn loops and reactions; once per level.
    virtual void StartControll() = 0;
};

}  // namespace cf
