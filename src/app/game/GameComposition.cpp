#include "app/game/GameComposition.h"

#include "app/content/GameContent.h"
#include "app/game/EventLog.h"
#include "engine/runtime/Runtime.h"

namespace cf {

GameComposition::GameComposition(const GameContent& content, const std::filesystem::path& contentDir, bool offline)
    : _content(content), _assets(contentDir), _network(offline) {}

GameSetup GameComposition::Setup(Runtime& runtime, PrefsStore& prefs, PublisherServices& publisher,
                                 IBattleFeedback& feedback) {
    return GameSetup{
        .Engine = GameEngineParts::Of(runtime),
        .Prefs = prefs,
        .Content = GameContentParts{_content.Distributor, _content.LevelsData, _content.Upgrades.PowerStart,
                                    _content.Upgrades.TroopsGrowth, _content.RestartFactors, _content.Enemy,
                                    _assets.Colors, _assets.Hud, _assets.Battle, _assets.Economy, _assets.Skins,
                                    _content.Camera.FieldOfView},
        .Publisher = GamePublisherParts::Of(publisher),
        .Feedback = feedback,
        .Network = _network,
    };
}

void GameComposition::Start(GameServices& game, EventLog* log, std::function<void(const std::string&)> onStateEntered) {
    if (!log) {
        game.Start(std::move(onStateEntered));
        return;
    }
    log->Watch(game);
    game.Start([written = log->StateEnteredListener(), then = std::move(onStateEntered)](const std::string& state) {
        written(state);
        if (then) then(state);
    });
}

}  // namespace cf
