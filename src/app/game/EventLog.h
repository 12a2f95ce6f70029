#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/Lifetime.h"

namespace cf {

class BattleEvents;
class CellsAttacker;
class GameServices;
class GameTimeController;
class GameStorage;
class Level;
class Time;

// A run's events as JSON lines, for reading a game back afterwards: the states entered, the
// levels built, the player's orders, the enemy's decisions, captures, the bonuses offered and what
// became of them, level ends, coin changes, upgrades bought, skins obtained and worn, loot paid
// out, advert requests and their outcomes, and the analytics events sent. Each line is one object
// with "frame", "game_time" and "unscaled_time" from the run's Time, "event" (its name) and the
// event's own fields, and is flushed at once, so a killed run keeps every line written.
//
// Lifetime: made inside the run and destroyed with or before it; the Time, and a stream handed
// in, must outlive it. Every subscription it makes, and the state listener it hands out, end
// with it. A watched game may go first: its streams close and the log hears nothing more.
class EventLog {
public:
    using StateListener = std::function<void(const std::string& stateName)>;

    // Writes to a file made afresh at `path`. One that can't be opened is reported, naming the
    // path, and the log then writes nothing.
    EventLog(const std::filesystem::path& path, const Time& time);
    // Writes to `out`.
    EventLog(std::ostream& out, const Time& time);
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog();

    // False when the file could not be opened, or a write has failed.
    bool IsWriting() const;

    // Listens to the game from now on: every level it builds (and the one already built), the
    // player's orders, the stored coins, the adverts and the analytics, and the state machine if it was started
    // without this log's StateEnteredListener. Call it before GameServices::Start and hand Start
    // that listener, so the start-up states are heard too. The player's orders come from the
    // attack launcher, through WatchOrders. Once; a second call is reported and ignored.
    void Watch(GameServices& game);
    // Writes every order the launcher carries out; the launcher may go first.
    void WatchOrders(const CellsAttacker& attacker);
    // Writes every attempt at the network time and every new day the controller sees; the
    // controller may go first.
    void WatchTime(const GameTimeController& time);
    // For GameServices::Start: writes every state entered. It does nothing once the log is gone.
    StateListener StateEnteredListener();

private:
    void WatchLevel(Level& level, const GameStorage& storage);
    void WatchBattle(const BattleEvents& battle);
    void WatchCoins(const GameStorage& storage);
    void WatchAdverts(GameServices& game);
    void WatchEconomy(GameServices& game);
    void WatchAnalytics(GameServices& game);
    void WriteLevelBuilt(const Level& level, int levelIndex);

    void Write(std::string_view event, nlohmann::ordered_json fields);

    std::filesystem::path _path;  // empty: a stream handed in
    std::ofstream _file;
    std::ostream* _out = nullptr;  // null: nothing is written
    const Time& _time;
    bool _watching = false;
    bool _listenerHandedOut = false;
    std::optional<int> _coins;   // the last coins seen, once the saved game is loaded
    CompositeDisposable _level;  // the current level's streams, replaced with every build
    Lifetime _lifetime;          // declared last: ends first
};

}  // namespace cf
