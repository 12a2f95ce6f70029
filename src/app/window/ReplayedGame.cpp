/*
 * Builds the replayer, a setup from its header and a game on both, in member order, and destroys
 * the game before either.
 */
#include "app/window/ReplayedGame.h"

namespace cf {

ReplayedGame::ReplayedGame(Runtime& runtime, const GameContent& content, ReplayRecording recording,
                           WindowGameSettings game)
    : _replayer(runtime, std::move(recording)),
      _setup(_replayer.Header()),
      _game(std::make_unique<WindowGame>(runtime, content, _setup.Prefs(), _setup.Settings(std::move(game), _replayer))) {}

ReplayedGame::~ReplayedGame() { _game.reset(); }

}  // namespace cf
