/*
 * Hands the no-network window a guarded callback that leads to OfflineEarningState; it captures
 * the machine, not this state, because it may run within Show or later.
 */
#include "game/flow/states/NetworkReachabilityState.h"

#include "game/flow/states/OfflineEarningState.h"
#include "game/frontend/services/NetworkReachabilityWindowUI.h"

namespace cf {

void NetworkReachabilityState::OnEnter() {
    MainStateMachine& machine = Machine();
    Context().Canvas.NetworkReachability->Show(Guard([&machine] { machine.ToNext<OfflineEarningState>(); }));
}

}  // namespace cf
