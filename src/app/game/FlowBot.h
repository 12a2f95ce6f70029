#pragma once

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "app/battle/BotFinger.h"
#include "app/battle/IPlayerBot.h"
#include "engine/core/Disposable.h"

namespace cf {

class GameServices;
class Runtime;
class UiButton;

// A person at the screen of the whole game: taps through the menus and windows where their
// buttons are, taps the map to start a level, closes each advert once it may (and takes the
// reward skin's video when it is offered), restarts after a loss, and while a level is played
// hands the board to a battle bot. Everything goes through one finger on the pointer.
//
// Lifetime: made after the game's services have started and destroyed before them; the runtime
// and the services outlive it. Its per-frame look is tied to it.
class FlowBot {
public:
    static constexpr double LOOK_INTERVAL = 0.5;  // real seconds between two looks at a window

    FlowBot(Runtime& runtime, GameServices& game, std::unique_ptr<IPlayerBot> player);
    FlowBot(const FlowBot&) = delete;
    FlowBot& operator=(const FlowBot&) = delete;

private:
    void Look();
    bool TapWindowButton();
    void TapMap();
    void Play();
    bool Tap(const UiButton& button);

    Runtime& _runtime;
    GameServices& _game;
    std::unique_ptr<IPlayerBot> _player;
    BotFinger _finger;
    double _nextLook = 0.0;
    Disposable _update;
};

}  // namespace cf
