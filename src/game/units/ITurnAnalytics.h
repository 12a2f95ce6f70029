#pragma once

namespace cf {

// Where the player's turns are reported (the level analytics).
class ITurnAnalytics {
public:
    virtual ~ITurnAnalytics() = default;

    // `isAttack`: the target was not the player's own cell; `duration`: game seconds since the
    // previous turn (or since control started).
    virtual void TrackTurn(bool isAttack, float duration) = 0;
};

}  // namespace cf
