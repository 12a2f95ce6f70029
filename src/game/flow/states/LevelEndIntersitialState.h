#pragma once

#include "game/flow/states/LevelEndState.h"

namespace cf {

// Between the celebration and the win screen: the rate prompt of a won level, which goes on
// when the prompt is done (at once when it asks for nothing). A lost level goes straight on.
class LevelEndIntersitialState final : public LevelEndState<LevelEndIntersitialState> {
public:
    bool IsLevelCompleted() const { return Flag(); }

protected:
    void OnEnter() override;
};

}  // namespace cf
