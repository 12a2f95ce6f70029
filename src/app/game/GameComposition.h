#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/game/GameAssets.h"
#include "game/flow/states/GameServices.h"
#include "game/frontend/services/NetworkReachability.h"

namespace cf {

class EventLog;
class IBattleFeedback;
class PrefsStore;
class PublisherServices;
class Runtime;
struct GameContent;

// What the game's services are built from besides the engine, the saved game and the publisher:
// the battle's tables, the rest of the authored content, the device's network state; and the
// setup that hands them to GameServices, the same for a headless and a windowed game.
//
// Lifetime: made before the game's services and destroyed after them; the content outlives it.
class GameComposition {
public:
    // `offline`: the device's network counts as unreachable for the whole run.
    GameComposition(const GameContent& content, const std::filesystem::path& contentDir, bool offline = false);
    GameComposition(const GameComposition&) = delete;
    GameComposition& operator=(const GameComposition&) = delete;

    // Every reference given must outlive the services built from the setup.
    GameSetup Setup(Runtime& runtime, PrefsStore& prefs, PublisherServices& publisher, IBattleFeedback& feedback);

    const GameAssets& Assets() const { return _assets; }
    const GameContent& Content() const { return _content; }

    // Starts `game`, with `log` (when there is one) watching it from its first state on;
    // `onStateEntered` (may be empty) hears every state entered after the log has. A change of
    // state (a level's end, a menu, the next level's loading) is a calm moment, when `prefs`
    // checkpoints its WAL instead of some write in the middle of play.
    static void Start(GameServices& game, PrefsStore& prefs, EventLog* log,
                      std::function<void(const std::string&)> onStateEntered);

private:
    const GameContent& _content;
    GameAssets _assets;
    NetworkReachability _network;
};

}  // namespace cf
