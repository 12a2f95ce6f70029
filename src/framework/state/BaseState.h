#pragma once

#include "engine/core/CompositeDisposable.h"
#include "framework/state/IState.h"

namespace cf {

template <class T>
class BaseMainStateMachine;

// A state of the machine T. A fresh object is made for every visit, with an empty composite
// disposable; everything the state subscribes to while it is current is added to it (AddTo),
// and leaving the state disposes all of it at once. Work handed elsewhere without AddTo (tween
// delays, window callbacks) is not cancelled by leaving.
template <class T>
class BaseState : public IState {
public:
    CompositeDisposable& Disposables() { return _disposables; }

    void Init(T& stateMachine) { _stateMachine = &stateMachine; }

    void EnterState() override = 0;

    // The same for every state: drop what the state subscribed to.
    void ExitState() final { _disposables.Dispose(); }

protected:
    T& StateMachine() const { return *_stateMachine; }

private:
    CompositeDisposable _disposables;
    T* _stateMachine = nullptr;
};

// Ties a subscription made inside a state to that state's visit. The composite exists for the
// state's whole life; once the state has been exited, a late addition is disposed at once.
template <class T>
void AddTo(Disposable disposable, BaseState<T>& state) {
    state.Disposables().Add(std::move(disposable));
}

}  // namespace cf
