#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/loop/Routine.h"
#include "engine/loop/RoutineHandle.h"
#include "engine/platform/HttpHead.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/flow/GameDateTime.h"

namespace cf {

class PrefsStore;
class Scheduler;
class Time;

// Where the trusted time comes from (content, --time-server).
struct GameTimeSettings {
    std::string TimeServerUrl;     // answers a HEAD request with a "Date" header; empty: never asked
    double TimeoutSeconds = 3.0;   // of one request, real seconds
    bool RefreshTimeRuntime = true;  // run the new-day check every 10 s of game time
    // Tests only: the server may be a plain http:// one on 127.0.0.1. Neither content nor the
    // command line sets it.
    bool PlainHttpToLoopback = false;

    // Why `url` can't be the trusted time's server; empty when it can. The one rule of the
    // content and the command line: an https:// address, since the answer is trusted time.
    static std::string AddressProblem(std::string_view url);
};

// What one attempt at the network time came to, for the event log.
struct NetworkTimeEvent {
    bool Obtained = false;
    std::string Detail;  // the Date header when obtained, why not otherwise
};

// A trusted "now" and a once-per-calendar-day check. The time comes from the "Date" header of a
// web server's answer to a HEAD request, in Beijing time (UTC+8); until one is obtained, and
// while the debug switch "UseLocalTime" is 1, the device's clock serves. The day of the last
// launch is kept under "lastTimeEnterGameToday".
//
// The request runs on a thread of its own; its answer is taken on the main thread by the
// network-time routine, which tries again every UPDATE_TIME_STEP seconds of game time until one
// succeeds. A "Date" header that cannot be read counts as a failed attempt.
//
// Lifetime: one for the whole run, made by the composition root. Its routines run on the game
// clock and are tied to it; a request still out when it goes is waited for (the time-out bounds
// that). The time, the scheduler and the preferences must outlive it.
class GameTimeController {
public:
    static constexpr double UPDATE_TIME_STEP = 5.0;   // seconds of game time between attempts
    static constexpr double NEW_DAY_CHECK = 10.0;     // seconds of game time between new-day checks
    static constexpr int BEIJING_HOURS = 8;           // UTC+8
    static constexpr const char* LAST_ENTER_KEY = "lastTimeEnterGameToday";
    static constexpr const char* USE_LOCAL_TIME_KEY = "UseLocalTime";

    using LocalClock = std::function<GameDateTime()>;

    // `localNow` is the device's local time (DeviceLocalNow, or a clock a test drives);
    // `request` asks the server (null: the network's own AsyncHttpHead).
    GameTimeController(const Time& time, Scheduler& scheduler, PrefsStore& prefs, GameTimeSettings settings,
                       LocalClock localNow, std::unique_ptr<IAsyncHttpHead> request = nullptr);
    GameTimeController(const GameTimeController&) = delete;
    GameTimeController& operator=(const GameTimeController&) = delete;
    ~GameTimeController();

    // The device's local time from the system clock.
    static GameDateTime DeviceLocalNow();

    // Starts the network-time routine (its first attempt now), runs InitData and, when set,
    // starts the new-day routine. Once.
    void Start();

    bool IsGotInternetTime() const;
    GameDateTime Now() const;
    bool UseLocalTime() const;

    void InitData();
    bool IsTimeToResetGame();
    // Whether Now is past TimeNextResetGame; changes nothing.
    bool RefreshTimeNextResetGame() const { return Now() > _timeNextResetGame; }

    GameDateTime TimeEnterGameToday() const { return _timeEnterGameToday; }
    GameDateTime TimeLastEnterGame() const { return _timeLastEnterGame; }
    GameDateTime TimeNextResetGame() const { return _timeNextResetGame; }
    bool IsFirstTimeEnterGameToday() const { return _isFirstTimeEnterGameToday; }

    Observable<bool> OnFinishedInit() const { return _onFinishedInit.AsObservable(); }
    Observable<Unit> OnGotInternetTime() const { return _onGotInternetTime.AsObservable(); }
    Observable<Unit> OnChangeToNextDay() const { return _onChangeToNextDay.AsObservable(); }
    Observable<NetworkTimeEvent> NetworkTimeAttempts() const { return _attempts.AsObservable(); }

private:
    Routine NetworkTimeRoutine();
    Routine NewDayRoutine();
    // Applies the answer of one request, on the main thread: true when it gave the time.
    bool Apply(const HttpHeadResult& answer);
    void Failed(std::string why);

    const Time& _time;
    Scheduler& _scheduler;
    PrefsStore& _prefs;
    GameTimeSettings _settings;
    LocalClock _localNow;
    std::unique_ptr<IAsyncHttpHead> _request;

    float _lastInternetTimeFromGameStart = 0.0f;  // game seconds when the network time came; 0: never
    GameDateTime _internetNow{};                  // the network time (UTC+8) at that moment
    GameDateTime _timeEnterGameToday{};
    GameDateTime _timeLastEnterGame{};
    GameDateTime _timeNextResetGame{};
    bool _isFirstTimeEnterGameToday = false;
    bool _started = false;

    Subject<bool> _onFinishedInit;
    Subject<Unit> _onGotInternetTime;
    Subject<Unit> _onChangeToNextDay;
    Subject<NetworkTimeEvent> _attempts;
    Lifetime _lifetime;  // declared last: ends first
};

}  // namespace cf
