#pragma once

#include <functional>
#include <string>

#include "app/battle/BattleResult.h"
#include "engine/core/Disposable.h"

namespace cf {

class BattleSession;
class ConfettiVFX;
class Scheduler;

// The interim end of a level until the game's states take over: a win shows the confetti and
// "win_title" and, after WIN_SECONDS, plays the next level; a loss shows "restart_failed" and,
// after LOSS_SECONDS, plays the same level again. Waits run on real time, so a settings window
// that stops game time does not stop them.
//
// Lifetime: the session, the confetti and the scheduler outlive it; its wait ends with it.
class InterimLevelFlow {
public:
    static constexpr double WIN_SECONDS = 3.0;   // real seconds of confetti before the next level
    static constexpr double LOSS_SECONDS = 2.0;  // real seconds of the message before the retry

    // `started` is told of every level started after a decision.
    InterimLevelFlow(Scheduler& scheduler, ConfettiVFX& confetti, std::function<void()> started);

    // The session to act on; set once, before its first decision.
    void Attach(BattleSession& session) { _session = &session; }
    void OnDecided(BattleOutcome outcome);

    // The localization key of the message to show; empty while a level is being played.
    const std::string& MessageKey() const { return _messageKey; }

private:
    void PlayOn(bool next);

    Scheduler& _scheduler;
    ConfettiVFX& _confetti;
    std::function<void()> _started;
    BattleSession* _session = nullptr;
    std::string _messageKey;
    Disposable _wait;
};

}  // namespace cf
