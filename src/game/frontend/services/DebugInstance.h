#pragma once

#include <functional>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace cf {

class GameStorage;
class PrefsStore;
class TutorialUI;

// The debug overlay's access point to the game: the stored game, the preferences, the tutorial
// and the way to move the main state machine to the level-loading state. The play state tells
// it when a level ends; the first-level instruction listens to that through GameEndEvent.
//
// Lifetime: one for the game scene, reachable as `instance` while it lives. The parts it is
// given must outlive it.
class DebugInstance {
public:
    static inline DebugInstance* instance = nullptr;

    DebugInstance(GameStorage& storage, PrefsStore& prefs);
    DebugInstance(const DebugInstance&) = delete;
    DebugInstance& operator=(const DebugInstance&) = delete;
    ~DebugInstance();

    // Every level end, won or lost.
    Observable<Unit> GameEndEvent() const { return _gameEnd.AsObservable(); }
    void GameEnd() { _gameEnd.OnNext(); }

    GameStorage& gameStorage;
    PrefsStore& Prefs;
    TutorialUI* Tutor = nullptr;
    // Moves the main state machine to the level-loading state; empty before the game starts.
    std::function<void()> MainStateMachineToLoadLevel;

private:
    Subject<Unit> _gameEnd;
};

}  // namespace cf
