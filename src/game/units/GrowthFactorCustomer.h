#pragma once

namespace cf {

class Level;

// The factor on the player's start troops that a paid restart grants; 1 for a normal start.
class GrowthFactorCustomer {
public:
    float PlayerUnitsGrowFactor = 1.0f;

    // Every player cell's stack: Power := floor(factor x Power).
    void ApplyGrowFactor(Level& level) const;
};

}  // namespace cf
