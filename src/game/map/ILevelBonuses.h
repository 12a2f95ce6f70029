#pragma once

namespace cf {

// The bonus schedule of a level, as the level drives it: a component in the level's tree whose
// timers stop with the level.
class ILevelBonuses {
public:
    virtual ~ILevelBonuses() = default;

    // Starts the schedule; once per level.
    virtual void StartCount() = 0;
    // Applies the level's trait.
    virtual void ActivateTrait() = 0;
};

}  // namespace cf
