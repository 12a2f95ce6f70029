/*
 * Plays the end of a level in two stages: OnDecided shows the outcome and starts a timer, and
 * PlayOn clears the outcome and restarts the session. The disposable in _wait ties the timer to
 * this object, whose pointer the callback holds.
 */
#include "app/window/InterimLevelFlow.h"

#include "app/battle/BattleSession.h"
#include "engine/loop/Scheduler.h"
#include "game/frontend/audio/AudioClipPath.h"
#include "game/frontend/audio/AudioMrg.h"
#include "game/frontend/hud/ConfettiVFX.h"

namespace cf {

InterimLevelFlow::InterimLevelFlow(Scheduler& scheduler, ConfettiVFX& confetti, std::function<void()> started)
    : _scheduler(scheduler), _confetti(confetti), _started(std::move(started)) {}

void InterimLevelFlow::OnDecided(BattleOutcome outcome) {
    const bool won = outcome == BattleOutcome::Won;
    _messageKey = won ? "win_title" : "restart_failed";
    if (AudioMrg* audio = AudioMrg::instance())
        audio->PlaySound(won ? AudioClipPath::level_win : AudioClipPath::level_lose, false);
    if (won) _confetti.Show();
    // The session is inside its decision here; the next level is built from a timer, not from it.
    _wait = _scheduler.After(Clock::Unscaled, won ? WIN_SECONDS : LOSS_SECONDS, [this, won] { PlayOn(won); });
}

void InterimLevelFlow::PlayOn(bool next) {
    _messageKey.clear();
    _confetti.Hide();
    // Without an attached session the message and confetti still go, but no level starts.
    if (!_session) return;
    // Moves the builder on before the restart; after a loss it stays, so the same level returns.
    if (next) _session->Builder().NextLevel();
    _session->Restart();
    if (_started) _started();
}

}  // namespace cf
