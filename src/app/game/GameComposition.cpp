/*
 * Gathers what the game's services are built from and starts them with a chain of state listeners.
 * Construction loads the assets and then announces that the tuning will be filled; that fill must
 * come before anything reads the tuning. The setup is made next, and the start comes last, once
 * the services exist.
 */
#include "app/game/GameComposition.h"

#include "app/content/GameContent.h"
#include "app/game/EventLog.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Runtime.h"
#include "game/flow/TuningValue.h"

namespace cf {

GameComposition::GameComposition(const GameContent& content, const std::filesystem::path& contentDir, bool offline)
    : _content(content), _assets(contentDir), _network(offline) {
    // The game is being composed; its tuning is filled once the publisher's remote values are
    // in, and nothing may read it before.
    TuningReads::ExpectFill();
}

GameSetup GameComposition::Setup(Runtime& runtime, PrefsStore& prefs, PublisherServices& publisher,
                                 IBattleFeedback& feedback) {
    return GameSetup{
        .Engine = GameEngineParts::Of(runtime),
        .Prefs = prefs,
        .Content = GameContentParts{_content.Distributor, _content.LevelsData, _content.Upgrades.PowerStart,
                                    _content.Upgrades.TroopsGrowth, _content.RestartFactors, _content.Enemy,
                                    _assets.Colors, _assets.Hud, _assets.Battle, _assets.Economy, _assets.Skins,
                                    _content.Camera.FieldOfView, &_content.Upgrades.PerksFreq,
                                    _content.Upgrades.Cards},
        .Publisher = GamePublisherParts::Of(publisher),
        .Feedback = feedback,
        .Network = _network,
    };
}

void GameComposition::Start(GameServices& game, PrefsStore& prefs, EventLog* log,
                            std::function<void(const std::string&)> onStateEntered) {
    // Stays empty without a log, which is why it is tested before each call.
    std::function<void(const std::string&)> written;
    if (log) {
        log->Watch(game);
        written = log->StateEnteredListener();
    }
    // On each state entered the log writes first, then the prefs checkpoint, then the caller hears
    // of it. `prefs` is held by reference, so it must live as long as this listener can be called.
    game.Start([&prefs, written = std::move(written), then = std::move(onStateEntered)](const std::string& state) {
        if (written) written(state);
        prefs.Checkpoint();
        if (then) then(state);
    });
}

}  // namespace cf
