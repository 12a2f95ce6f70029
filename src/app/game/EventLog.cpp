/*
 * Turns the game's event streams into JSON lines. Watch subscribes to the streams once, each
 * handler picks its event's fields, and Write puts the common fields in front and sends the line
 * out. Subscriptions for the whole run hang on _lifetime, while those of one level hang on _level,
 * which WatchLevel empties before it listens to the next. _coins doubles as the sign that the
 * saved game is loaded: until a level sets it, changes of coins and skin are not logged. A null
 * _out turns Write into a no-op, whether the file never opened or a write failed.
 */
#include "app/game/EventLog.h"

#include <cstdint>
#include <ostream>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reactive/Operators.h"
#include "game/ads/NoAdsButton.h"
#include "game/ads/NoadsWindowUI.h"
#include "game/ads/AdvertEvent.h"
#include "game/ai/EnemiesAI.h"
#include "game/ai/EnemyDecision.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/control/CellsAttacker.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UpgradeBarUI.h"
#include "game/flow/GameStorage.h"
#include "game/flow/GameTimeController.h"
#include "game/flow/states/GameServices.h"
#include "game/map/Level.h"
#include "game/map/LevelCompleteChecker.h"
#include "game/map/LevelTemplate.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/TeamIDExtensions.h"
#include "game/units/BattleEvents.h"

namespace cf {

namespace {

std::string OwnerName(const MapCell& cell) { return TeamIDExtensions::Name(MapCellReads::Owner(cell).Value()); }

// The fields depend on the kind: a design event has "value", the others have "status" and "score"
// instead, so a reader of the log must look at "kind" first.
nlohmann::ordered_json AnalyticsFields(const AnalyticsEvent& event) {
    nlohmann::ordered_json fields = {{"kind", ToString(event.Kind)}, {"name", event.Name}};
    if (event.Kind == AnalyticsEventKind::Design) {
        fields["value"] = event.Value;
    } else {
        fields["status"] = ToString(event.Status);
        fields["score"] = event.Score;
    }
    return fields;
}

// Shared by the offered, taken and expired events, so their lines have the same keys. A bonus that
// lies on no cell has "cell": null rather than no such key.
nlohmann::ordered_json BonusFields(const BonusOffer& bonus) {
    return {{"kind", BonusTypeName(bonus.Type)},
            {"cell", bonus.Cell ? nlohmann::ordered_json(MapCellReads::Name(*bonus.Cell)) : nlohmann::ordered_json()},
            {"trait", bonus.Trait}};
}

}  // namespace

// An earlier log at the same path is emptied. Binary mode keeps each line end a single '\n' on
// every platform. If the open fails, _out stays null and each later Write returns at once.
EventLog::EventLog(const std::filesystem::path& path, const Time& time)
    : _path(path), _file(path, std::ios::out | std::ios::trunc | std::ios::binary), _time(time) {
    if (_file.is_open()) {
        _out = &_file;
        return;
    }
    Log::Errorf("EventLog: can't open '{}' for writing; the run goes on without an event log", path.string());
}

// _path stays empty here, which is how the failure message in Write knows that there is no file to
// name.
EventLog::EventLog(std::ostream& out, const Time& time) : _out(&out), _time(time) {}

EventLog::~EventLog() = default;

bool EventLog::IsWriting() const { return _out != nullptr; }

void EventLog::Watch(GameServices& game) {
    if (_watching) {
        Log::Warning("EventLog: already watching a game; a second game is not watched");
        return;
    }
    _watching = true;
    GameStorage& storage = game.Storage();
    // A machine that already runs is heard through its own stream, unless the listener was handed
    // out: with both in place each state would be written twice.
    if (MainStateMachine* machine = game.Machine(); machine && !_listenerHandedOut)
        machine->StateEntered().Subscribe(StateEnteredListener()).AddTo(_lifetime);
    game.LevelBuilder()
        .LevelBuilt()
        .Subscribe([this, &storage](Level* level) {
            // The level's own line goes out before its streams are joined, so "level_built" stands
            // ahead of whatever the level then announces.
            WriteLevelBuilt(*level, storage.LevelIndex.Value());
            WatchLevel(*level, storage);
        })
        .AddTo(_lifetime);
    // Comes before the current level is watched: _coins is still empty then, so a value that the
    // stored coins hand over on subscribing is not logged as a change.
    WatchCoins(storage);
    // A level built before this call is followed from here on, but this path writes no
    // "level_built" line for it.
    if (Level* level = game.LevelBuilder().CurrentLevel()) WatchLevel(*level, storage);
    WatchOrders(game.Attacker());
    WatchBattle(game.Battle());
    WatchAdverts(game);
    WatchAnalytics(game);
    WatchEconomy(game);
}

void EventLog::WatchOrders(const CellsAttacker& attacker) {
    attacker.Orders()
        .Subscribe([this](const CellsAttacker::Order& order) {
            // A release that sent no stack is a turn, but no order anyone could see.
            if (order.Marched.empty()) return;
            nlohmann::ordered_json from = nlohmann::ordered_json::array();
            for (const MapCell* cell : order.Marched) from.push_back(MapCellReads::Name(*cell));
            Write("player_order",
                  {{"from", std::move(from)}, {"to", MapCellReads::Name(*order.Target)}, {"attack", order.IsAttack}});
        })
        .AddTo(_lifetime);
}

EventLog::StateListener EventLog::StateEnteredListener() {
    _listenerHandedOut = true;
    // The caller may keep this function longer than the log lives. The token is a separate object
    // held by the lambda, and it must be asked before anything reached through `this` is touched.
    return [this, alive = _lifetime.Token()](const std::string& state) {
        if (alive.IsAlive()) Write("state_entered", {{"state", state}});
    };
}

void EventLog::WriteLevelBuilt(const Level& level, int levelIndex) {
    const LevelTemplate& authored = level.Template();
    Write("level_built", {{"level_index", levelIndex}, {"name", authored.Name}, {"file", authored.File}});
}

// The streams of a level end with its objects; they are dropped here too when the next level
// is built, so the log holds nothing of a discarded level.
void EventLog::WatchLevel(Level& level, const GameStorage& storage) {
    // Must come before the subscriptions below, which go into the same container and would be
    // dropped with the old ones.
    _level.Clear();
    // A level is only built once the saved game is loaded: from here on coins really change.
    if (!_coins) _coins = storage.Coins.Value();
    // Decisions are only offered by EnemiesAI. For another kind of enemy control, or none, the
    // cast gives null and the level is logged without "enemy_decision" lines.
    if (auto* enemies = dynamic_cast<EnemiesAI*>(level.EnemiesAI())) {
        _level.Add(enemies->Decisions().Subscribe([this](const EnemyDecision& decision) {
            Write("enemy_decision", {{"kind", ToString(decision.Kind)},
                                     {"team", OwnerName(*decision.From)},
                                     {"from", MapCellReads::Name(*decision.From)},
                                     {"to", MapCellReads::Name(*decision.To)}});
        }));
    }
    // The checker may announce again on later checks; the game acts on the first.
    _level.Add(First(level.CompleteChecker().LevelCompleted()).Subscribe([this, &storage](bool won) {
        // The index is read when the level ends, not when it was built, so the line shows what the
        // storage holds at that moment.
        Write("level_completed", {{"level_index", storage.LevelIndex.Value()}, {"won", won}});
    }));
}

// These streams belong to the game and not to one level, so they are joined once and kept in
// _lifetime; putting them in _level would silence them at the next build.
void EventLog::WatchBattle(const BattleEvents& battle) {
    battle.Captured()
        .Subscribe([this](const CellCaptured& capture) {
            Write("capture", {{"cell", MapCellReads::Name(*capture.Cell)},
                              {"old_owner", TeamIDExtensions::Name(capture.OldOwner)},
                              {"new_owner", TeamIDExtensions::Name(capture.NewOwner)}});
        })
        .AddTo(_lifetime);
    battle.BonusesOffered()
        .Subscribe([this](const BonusOffered& bonus) { Write("bonus_spawned", BonusFields(bonus)); })
        .AddTo(_lifetime);
    battle.BonusesTaken()
        .Subscribe([this](const BonusTaken& bonus) { Write("bonus_taken", BonusFields(bonus)); })
        .AddTo(_lifetime);
    battle.BonusesExpired()
        .Subscribe([this](const BonusExpired& bonus) { Write("bonus_expired", BonusFields(bonus)); })
        .AddTo(_lifetime);
}

void EventLog::WatchCoins(const GameStorage& storage) {
    storage.Coins
        .Subscribe([this](const std::int32_t& coins) {
            // Before the first level the storage is still loading the saved game.
            if (!_coins) return;
            // The stream brings only the new amount, so the old one is remembered here and must be
            // copied before it is overwritten. With _coins at 50, a change to 80 writes old 50 and
            // new 80, and a following change to 65 writes old 80 and new 65.
            const int old = *_coins;
            _coins = coins;
            Write("coins_changed", {{"old", old}, {"new", coins}});
        })
        .AddTo(_lifetime);
}

void EventLog::WatchEconomy(GameServices& game) {
    // The bar is optional: a canvas without one only costs the log its "upgrade_bought" lines.
    if (UpgradeBarUI* bar = game.Context().Canvas.UpgradeBar) {
        bar->Bought()
            .Subscribe([this](const UpgradeBought& bought) {
                Write("upgrade_bought", {{"kind", UpgradeTypeName(bought.Type)},
                                         {"level", bought.Level},
                                         {"with", bought.AdWatched ? "advert" : "coins"}});
            })
            .AddTo(_lifetime);
    }
    // Skins can be obtained through the shop or through the player skin, and both report the same
    // type, so one handler serves both streams; "way" tells how the skin was obtained.
    const auto obtained = [this](const SkinObtained& skin) {
        Write("skin_obtained", {{"id", skin.Id}, {"way", ToString(skin.How)}});
    };
    game.Shop().Obtained().Subscribe(obtained).AddTo(_lifetime);
    game.LootActivator()
        .Paid()
        .Subscribe([this](const LootPaid& paid) { Write("loot_opened", {{"cell", paid.Cell}, {"coins", paid.Coins}}); })
        .AddTo(_lifetime);
    game.PlayerSkin().Obtained().Subscribe(obtained).AddTo(_lifetime);
    // The flag lives inside the lambda, which is why it is mutable. The first call only sets it.
    // From the second call on a skin is written, provided that _coins shows the saved game as
    // loaded.
    game.Storage()
        .SkinIndex.Subscribe([this, replayed = false](const std::int32_t& id) mutable {
            // Like the coins: neither the skin worn now nor what the loading saved game brings is
            // a skin put on.
            const bool put = replayed && _coins;
            // Set after `put` is worked out, or the very first value would already count as a
            // change.
            replayed = true;
            if (put) Write("skin_worn", {{"id", id}});
        })
        .AddTo(_lifetime);
}

void EventLog::WatchAdverts(GameServices& game) {
    game.AdsManager()
        .AdvertEvents()
        .Subscribe([this](const AdvertEvent& advert) {
            // A request gets an event name of its own. Every other step is written as an outcome,
            // so one advert can give several lines, tied together by kind and place.
            if (advert.Step == AdvertStep::Requested) {
                Write("advert_requested", {{"kind", ToString(advert.Kind)}, {"place", advert.Place}});
                return;
            }
            Write("advert_outcome",
                  {{"kind", ToString(advert.Kind)}, {"place", advert.Place}, {"outcome", ToString(advert.Step)}});
        })
        .AddTo(_lifetime);
    game.IntersitialDispatcher()
        .WindowEvents()
        .Subscribe([this](const IntersitialWindowEvent& window) {
            nlohmann::ordered_json fields = {{"step", ToString(window.WindowStep)}};
            // Only the closing step has a "compensation" key. It is an empty array when no cell
            // was given units, so a reader can tell "nothing given" from a step where it does not
            // apply.
            if (window.WindowStep == IntersitialWindowEvent::Step::Closed) {
                nlohmann::ordered_json compensation = nlohmann::ordered_json::array();
                for (const auto& cell : window.Compensation)
                    compensation.push_back({{"cell", cell.Cell}, {"units", cell.Units}});
                fields["compensation"] = std::move(compensation);
            }
            Write("interstitial_window", std::move(fields));
        })
        .AddTo(_lifetime);
    game.NoadsWindow()
        .BuyButton()
        .Outcomes()
        .Subscribe([this](const PurchaseOutcome& purchase) {
            nlohmann::ordered_json fields = {{"product", purchase.Product},
                                             {"outcome", purchase.Succeeded ? "succeeded" : "failed"}};
            // The reason is added for failed purchases only; a successful one has no such key.
            if (!purchase.Succeeded) fields["reason"] = purchase.Reason;
            Write("purchase", std::move(fields));
        })
        .AddTo(_lifetime);
}

// Watch does not call this, so the owner of the controller has to, or the log has no time events.
void EventLog::WatchTime(const GameTimeController& time) {
    time.NetworkTimeAttempts()
        .Subscribe([this](const NetworkTimeEvent& attempt) {
            Write("network_time", {{"outcome", attempt.Obtained ? "obtained" : "failed"}, {"detail", attempt.Detail}});
        })
        .AddTo(_lifetime);
    time.OnChangeToNextDay()
        .Subscribe([this, &time](const Unit&) {
            // The event itself carries no date, so it is asked of the controller at the moment the
            // new day is announced.
            Write("new_day", {{"date", GameDateTimeText::DateTimeToStr(time.TimeEnterGameToday())}});
        })
        .AddTo(_lifetime);
}

void EventLog::WatchAnalytics(GameServices& game) {
    game.Analytic()
        .Sent()
        .Subscribe([this](const AnalyticsEvent& event) { Write("analytics", AnalyticsFields(event)); })
        .AddTo(_lifetime);
}

void EventLog::Write(std::string_view event, nlohmann::ordered_json fields) {
    if (!_out) return;
    // An ordered object keeps its keys as inserted, so each line starts with the same four, for
    // example {"frame":120,"game_time":2.0,"unscaled_time":2.5,"event":"capture",...}.
    nlohmann::ordered_json line = {{"frame", _time.FrameCount()},
                                   {"game_time", _time.GameTime()},
                                   {"unscaled_time", _time.UnscaledTime()},
                                   {"event", event}};
    // The event's fields follow the common ones. A field that reused a common name, such as
    // "frame", would replace that value, so handlers must keep clear of those four.
    line.update(fields);
    // A name that is not valid UTF-8 is written with replacement characters rather than lost.
    *_out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // The stream's state is checked after the flush, because buffered text can hide a failed write
    // until then.
    _out->flush();
    if (*_out) return;
    const std::string where = _path.empty() ? std::string("its stream") : fmt::format("'{}'", _path.string());
    Log::Errorf("EventLog: writing to {} failed; no more events are written", where);
    // Dropping the stream makes the failure be reported once instead of at every later event, and
    // makes IsWriting return false.
    _out = nullptr;
}

}  // namespace cf
