/*
 * Serves the current time and notices when a new calendar day begins. Start launches a routine
 * that asks the time server until Apply can read an answer; Apply stores that time with the game
 * time of its arrival, and Now adds the game time passed since. InitData compares Now with the
 * stored day of the last launch and writes today's. NewDayRoutine then polls IsTimeToResetGame,
 * which runs InitData again once the next midnight is past.
 */
#include "game/flow/GameTimeController.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Scheduler.h"
#include "engine/prefs/PrefsStore.h"

namespace cf {

using namespace std::chrono;

GameTimeController::GameTimeController(const Time& time, Scheduler& scheduler, PrefsStore& prefs,
                                       GameTimeSettings settings, LocalClock localNow,
                                       std::unique_ptr<IAsyncHttpHead> request)
    : _time(time), _scheduler(scheduler), _prefs(prefs), _settings(std::move(settings)), _localNow(std::move(localNow)),
      _request(std::move(request)) {
    // Filled in here so that Now and the routine can call both without checking for null.
    if (!_localNow) _localNow = &DeviceLocalNow;
    if (!_request) _request = std::make_unique<AsyncHttpHead>();
}

// Ended before any member is destroyed, because both routines work on this object's fields.
GameTimeController::~GameTimeController() { _lifetime.End(); }

GameDateTime GameTimeController::DeviceLocalNow() {
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // system_clock counts in UTC; tm_gmtoff is the seconds east of it, daylight saving included.
    // With 7200, 10:30 UTC becomes 12:30.
    const auto offset = std::chrono::seconds(local.tm_gmtoff);
    return time_point_cast<milliseconds>(now) + offset;
}

void GameTimeController::Start() {
    if (_started) {
        Log::Warning("GameTimeController: started already");
        return;
    }
    _started = true;
    _scheduler.Start(_lifetime, NetworkTimeRoutine());
    // Doesn't wait for the server: until an answer has come, the day is judged by the device's
    // clock.
    InitData();
    if (_settings.RefreshTimeRuntime) _scheduler.Start(_lifetime, NewDayRoutine());
}

bool GameTimeController::UseLocalTime() const { return _prefs.GetInt(USE_LOCAL_TIME_KEY, 0) == 1; }

bool GameTimeController::IsGotInternetTime() const { return _lastInternetTimeFromGameStart != 0.0f || UseLocalTime(); }

std::string GameTimeSettings::AddressProblem(std::string_view url) {
    constexpr std::string_view SCHEME = "https://";
    if (!url.starts_with(SCHEME) || url.size() == SCHEME.size()) return "must be an https:// address";
    return {};
}

GameDateTime GameTimeController::Now() const {
    // The second test is needed because IsGotInternetTime is also true under the debug switch,
    // when no network time may exist.
    if (!IsGotInternetTime() || UseLocalTime()) return _localNow();
    // A network time of 18:30:00 stored at game second 12 reads 18:30:08.5 at game second 20.5.
    const double since = _time.GameTime() - static_cast<double>(_lastInternetTimeFromGameStart);
    return _internetNow + duration_cast<milliseconds>(duration<double>(since));
}

Routine GameTimeController::NetworkTimeRoutine() {
    while (_lastInternetTimeFromGameStart == 0.0f) {
        // Until an answer comes, and after a failed one, the device's clock stands in.
        _internetNow = _localNow();
        if (!UseLocalTime() && !_settings.TimeServerUrl.empty() &&
            _request->Start(_settings.TimeServerUrl, HttpHeadOptions{_settings.TimeoutSeconds, _settings.PlainHttpToLoopback})) {
            std::optional<HttpHeadResult> answer;
            // TakeResult is polled until it yields; the result is kept in `answer`, which lives in
            // the suspended routine.
            co_await WaitUntil([this, &answer] {
                answer = _request->TakeResult();
                return answer.has_value();
            });
            Apply(*answer);
        }
        if (_lastInternetTimeFromGameStart != 0.0f) break;
        // Also reached when nothing was asked, so clearing the debug switch during play lets a
        // later pass send the request.
        co_await WaitSeconds(UPDATE_TIME_STEP);
    }
}

bool GameTimeController::Apply(const HttpHeadResult& answer) {
    if (!answer.Ok) {
        Failed(answer.Error);
        return false;
    }
    if (!answer.DateHeader) {
        Failed("the answer had no Date header");
        return false;
    }
    GameDateTime gmt;
    if (!GameDateTimeText::GMTStrParse(*answer.DateHeader, gmt)) {
        Failed("the Date header \"" + *answer.DateHeader + "\" is not an RFC 1123 date");
        return false;
    }
    const float now = static_cast<float>(_time.GameTime());
    // 0 means "never obtained", so an answer at game second 0 is recorded as 0.1; otherwise the
    // routine would go on asking.
    _lastInternetTimeFromGameStart = now == 0.0f ? now + 0.1f : now;
    _internetNow = gmt + hours(BEIJING_HOURS);
    Log::Infof("Network time {} (Beijing) from {}.", GameDateTimeText::DateTimeDetailToStr(_internetNow),
               _settings.TimeServerUrl);
    _attempts.OnNext({true, *answer.DateHeader});
    _onGotInternetTime.OnNext(Unit{});
    return true;
}

void GameTimeController::Failed(std::string why) {
    Log::Warningf("No network time from {}: {}; the device's clock serves until a later attempt.",
                  _settings.TimeServerUrl, why);
    _attempts.OnNext({false, std::move(why)});
}

void GameTimeController::InitData() {
    _timeEnterGameToday = Now();
    const std::string stored = _prefs.GetString(LAST_ENTER_KEY, "0001-01-01");
    const auto last = GameDateTimeText::StrToDateTime(stored);
    if (!last) Log::Warningf("The stored \"{}\" is not a date: \"{}\"; 0001-01-01 stands in.", LAST_ENTER_KEY, stored);
    _timeLastEnterGame = last.value_or(GameDateTimeText::Earliest());
    _timeNextResetGame = floor<days>(_timeLastEnterGame) + days(1);
    // With 2024-01-14 stored, the reset is 2024-01-15 00:00, so a launch on the 15th at 09:00 is
    // the day's first. The next launch that day finds the 15th stored, has its reset on the 16th
    // and is not.
    _isFirstTimeEnterGameToday = _timeEnterGameToday > _timeNextResetGame;
    _prefs.SetString(LAST_ENTER_KEY, GameDateTimeText::DateTimeToStr(_timeEnterGameToday));
    _prefs.WritePending();
    _onFinishedInit.OnNext(_isFirstTimeEnterGameToday);
}

bool GameTimeController::IsTimeToResetGame() {
    if (!(Now() > _timeNextResetGame)) return false;
    InitData();
    // InitData reckons from the date stored before it wrote today's, which during play is still
    // the day that just ended; the next reset is the midnight after today, or the same new day
    // would be reported again at the next check.
    _timeNextResetGame = floor<days>(_timeEnterGameToday) + days(1);
    _onChangeToNextDay.OnNext(Unit{});
    return true;
}

Routine GameTimeController::NewDayRoutine() {
    for (;;) {
        // Waits first, since Start has just run InitData.
        co_await WaitSeconds(NEW_DAY_CHECK);
        IsTimeToResetGame();
    }
}

}  // namespace cf
