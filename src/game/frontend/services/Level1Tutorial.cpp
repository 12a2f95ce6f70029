/*
 * Runs the instruction as a short chain of events: the first text, the demonstration being hidden,
 * a wait, then the second text. The subscriptions and the timer are held as disposables, so
 * whichever comes first, the last step, the level's end or the component's destruction, cancels
 * what is left.
 */
#include "game/frontend/services/Level1Tutorial.h"

#include "engine/loop/Scheduler.h"
#include "engine/ui/UiRichText.h"
#include "game/control/TutorialUI.h"
#include "game/frontend/services/DebugInstance.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"

namespace cf {

Level1Tutorial::Level1Tutorial(const Level1TutorialParts& parts, std::string str1, std::string str2)
    : _text(&parts.Text, parts.Text.OwnerLifetime()),
      _tutor(parts.Tutor),
      _debug(parts.Debug),
      _levelBuilder(parts.LevelBuilder),
      _timers(parts.Timers),
      _str1(std::move(str1)),
      _str2(std::move(str2)) {}

void Level1Tutorial::OnAttach() {
    ShowText(_str1);
    _onHide = _tutor.OnHide().Subscribe([this](Unit) { OnPlayerMove(); });
    _onGameEnd = _debug.GameEndEvent().Subscribe([this](Unit) { OnGameEnd(); });
}

void Level1Tutorial::OnDestroy() {
    RemoveHandlers();
    _waiting.Dispose();
    if (UiRichText* text = _text.Get()) text->DestroyOwner();
}

void Level1Tutorial::OnPlayerMove() {
    _waiting.Dispose();
    _waiting = _timers.After(Clock::Game, WAIT_SECONDS, [this] { NextStep(); });
    // From here a further hide can't start the wait again and push the second step back.
    _onHide.Dispose();
}

void Level1Tutorial::NextStep() {
    _waiting.Dispose();
    if (Level* level = _levelBuilder.CurrentLevel()) _tutor.ShowTutor2(*level);
    ShowText(_str2);
    RemoveHandlers();
}

void Level1Tutorial::OnGameEnd() {
    // The label keeps its text at the level's end; OnDestroy is what removes it.
    RemoveHandlers();
    _waiting.Dispose();
}

void Level1Tutorial::ShowText(const std::string& markup) {
    if (UiRichText* text = _text.Get()) text->SetText(markup);
}

void Level1Tutorial::RemoveHandlers() {
    _onHide.Dispose();
    _onGameEnd.Dispose();
}

}  // namespace cf
