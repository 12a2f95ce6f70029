#pragma once

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "app/battle/BotFinger.h"
#include "app/battle/IPlayerBot.h"
#include "engine/core/Disposable.h"
#include "engine/core/Lifetime.h"

namespace cf {

class BaseBonusView;
class GameServices;
class Runtime;
class UiButton;

// A person at the screen of the whole game: taps through the menus and windows where their
// buttons are; on the main menu buys every upgrade step the coins pay for (the cheapest first)
// and visits the skin shop every SHOP_EVERY levels (there it gets the first skin open to have
// for a video, when one is ready, and wears the newest skin owned); taps the map to start a
// level, closes each advert once it may (and takes the reward skin's video when it is offered),
// restarts after a loss, takes each bonus offered while its video is ready, and while a level
// is played hands the board to a battle bot. Its
// choices follow the game alone, never a random draw, so a seed plays one game. Everything goes
// through one finger on the pointer.
//
// Lifetime: made after the game's services have started and destroyed before them; the runtime
// and the services outlive it. Its per-frame look is tied to it.
class FlowBot {
public:
    static constexpr double LOOK_INTERVAL = 0.5;  // real seconds between two looks at a window
    static constexpr int SHOP_EVERY = 4;          // level indices between two visits to the shop

    // `buysUpgrades` false: the upgrades are left alone (to weigh what they are worth).
    FlowBot(Runtime& runtime, GameServices& game, std::unique_ptr<IPlayerBot> player, bool buysUpgrades = true);
    FlowBot(const FlowBot&) = delete;
    FlowBot& operator=(const FlowBot&) = delete;

private:
    void Look();
    bool TapWindowButton();
    void TapMap();
    bool UseMenu();
    bool BuyUpgrade();
    void Shop();
    void Play();
    bool Tap(const UiButton& button);
    bool TakeBonus();
    // The bonus window's button, when it may be pressed.
    bool TapBonusWindow();

    Runtime& _runtime;
    GameServices& _game;
    std::unique_ptr<IPlayerBot> _player;
    bool _buysUpgrades;
    BotFinger _finger;
    double _nextLook = 0.0;
    int _shopVisitedAt = -1;  // the level index of the last visit to the shop
    int _shopStep = 0;        // how far the current visit has gone
    Handle<BaseBonusView> _bonusTried;  // the bonus last asked for, once each
    Disposable _update;
};

}  // namespace cf
