#pragma once

#include "game/flow/states/MainState.h"

namespace cf {

// Shows the no-network window, which blocks only when it must (no network, no no-ads
// purchase, and the remote switch INTERNET_BLOCK) and otherwise closes within Show; then the
// offline earnings.
class NetworkReachabilityState final : public MainState {
protected:
    void OnEnter() override;
};

}  // namespace cf
