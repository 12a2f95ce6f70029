#pragma once

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace cf {

// The debug overlay's access point. The play state tells it when a level ends; the first-level
// instruction listens to that through GameEndEvent.
//
// Lifetime: one for the game scene; subscriptions to GameEndEvent end with their disposables.
class DebugInstance {
public:
    // Every level end, won or lost.
    Observable<Unit> GameEndEvent() const { return _gameEnd.AsObservable(); }

    void GameEnd() { _gameEnd.OnNext(); }

private:
    Subject<Unit> _gameEnd;
};

}  // namespace cf
