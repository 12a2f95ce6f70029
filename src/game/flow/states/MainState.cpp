/*
 * Announces a state by its runtime class name before OnEnter, which may itself switch states.
 */
#include "game/flow/states/MainState.h"

#include <typeinfo>

#include "framework/ui/MonoSingleton.h"

namespace cf {

void MainState::EnterState() {
    StateMachine().NotifyEntered(Name());
    OnEnter();
}

std::string MainState::Name() const { return detail::SingletonTypeName(typeid(*this)); }

}  // namespace cf
