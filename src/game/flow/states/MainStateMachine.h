#pragma once

#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "framework/state/BaseMainStateMachine.h"

namespace cf {

class MainState;
struct GameContext;

// The game's top-level flow: start-up, level loading, the menu, the shop, play and the
// level-end chain, one state object per visit. Made last by the composition root, it enters
// InitState at once; the start-up then runs through its first states in that one call when no
// window needs to wait.
//
// Lifetime: the context's services must outlive the machine. Its exited states are dropped
// once per frame by a per-frame callback tied to the machine; delayed calls and window
// callbacks that states hand out are tied to the machine's lifetime, so none runs after it.
// Destroying it leaves the current state.
class MainStateMachine final : public BaseMainStateMachine<MainStateMachine> {
public:
    using StateListener = std::function<void(const std::string& stateName)>;

    // Enters InitState unless a screen of the context's canvas is missing (logged, and the
    // machine then stays without a state). `onStateEntered` hears every state entered, from
    // InitState on, for the machine's life.
    explicit MainStateMachine(GameContext& context, StateListener onStateEntered = {});
    ~MainStateMachine() override;

    GameContext& Context() const { return _context; }
    Lifetime& GetLifetime() { return _lifetime; }

    // The class name of every state as it is entered ("LoadLevelState"), before its entry work.
    Observable<std::string> StateEntered() const { return _stateEntered.AsObservable(); }
    // The class name of the current state; empty without one.
    std::string CurrentStateName() const;

private:
    friend class MainState;
    // A state is being entered.
    void NotifyEntered(const std::string& stateName) { _stateEntered.OnNext(stateName); }

    GameContext& _context;
    Subject<std::string> _stateEntered;
    Lifetime _lifetime;  // declared last: ends first
};

}  // namespace cf
