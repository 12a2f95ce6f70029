/*
 * Checks which clock a game-time controller goes by and when it reports a new day. Each test
 * builds a TimeWorld, sets stored values and the device's clock before Start, then steps frames by
 * hand and reads the controller's state, the stored date and the events collected. Server answers
 * arrive in wall-clock time, so those tests run frames until an attempt is reported. Retries and
 * day checks follow the simulated clock, so RunFor reaches them without real waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/loop/Scheduler.h"
#include "engine/platform/LoopbackHttpServer.h"
#include "engine/prefs/PrefsStore.h"
#include "game/flow/GameTimeController.h"

namespace cf {
namespace {

using namespace std::chrono;
using testing::HttpResponse;
using testing::LoopbackHttpServer;

GameDateTime At(int year, int month, int day, int hour, int minute = 0) {
    return GameDateTime(sys_days(std::chrono::year(year) / month / day).time_since_epoch() + hours(hour) +
                        minutes(minute));
}

// The controller on a hand-driven game clock, the device's clock set by the test, a saved game
// in memory.
struct TimeWorld {
    explicit TimeWorld(std::string url = {}) {
        // The clock callback reads deviceNow on each call, so a test can move the device's clock
        // after construction, as the midnight test does.
        controller.emplace(time, scheduler, prefs, GameTimeSettings{.TimeServerUrl = std::move(url), .TimeoutSeconds = 0.25, .PlainHttpToLoopback = true},
                           [this] { return deviceNow; });
        controller->NetworkTimeAttempts().Subscribe([this](const NetworkTimeEvent& e) { attempts.push_back(e); }).AddTo(lifetime);
        controller->OnChangeToNextDay().Subscribe([this](const Unit&) { ++newDays; }).AddTo(lifetime);
    }

    void Frame() {
        time.BeginFrame(1.0 / 60.0);
        scheduler.Advance();
    }
    // Frames until `done`; the request runs on its own thread, so this waits for the server at
    // most as long as the client's time-out.
    void FramesUntil(const std::function<bool()>& done) {
        // Bounds the wait in wall-clock time so that a missing event fails the caller's next check
        // instead of hanging. How many frames run meanwhile depends on the machine, so callers
        // must not count on the game time passed.
        const auto giveUp = steady_clock::now() + seconds(5);
        while (!done() && steady_clock::now() < giveUp) Frame();
    }
    void RunFor(double seconds) {
        // The small tolerance absorbs rounding from the repeated subtraction, which could
        // otherwise add a frame: 2.0 s gives 120 frames. A span that is no whole number of frames
        // is rounded up, so 0.11 s gives 7.
        for (double left = seconds; left > 1e-9; left -= 1.0 / 60.0) Frame();
    }

    Time time;
    Scheduler scheduler{time};
    PrefsStore prefs = PrefsStore::InMemory();
    GameDateTime deviceNow = At(2024, 1, 31, 15);
    std::optional<GameTimeController> controller;
    std::vector<NetworkTimeEvent> attempts;
    int newDays = 0;
    // Declared last, so it is destroyed first, while the members its callbacks write to still
    // exist.
    Lifetime lifetime;
};

TEST(GameTimeControllerTest, TheDailyCheckComparesWithThePreviousLaunchsDate) {
    struct Case {
        const char* Name;
        std::optional<std::string> Stored;
        bool FirstToday;
    };
    for (const Case& c : {Case{"first launch ever", std::nullopt, true}, Case{"same day", "2024-01-31", false},
                          Case{"the next day", "2024-01-30", true}, Case{"a stored text that is no date", "yesterday", true}}) {
        SCOPED_TRACE(c.Name);
        TimeWorld world;
        if (c.Stored) world.prefs.SetString(GameTimeController::LAST_ENTER_KEY, *c.Stored);
        std::optional<bool> finished;
        // Start is expected to finish the check before it returns, as no frame is run, so the
        // listener has to be in place first.
        Disposable heard = world.controller->OnFinishedInit().Subscribe([&](bool first) { finished = first; });
        world.controller->Start();
        EXPECT_EQ(world.controller->IsFirstTimeEnterGameToday(), c.FirstToday);
        // The optional starts empty, so this also fails if the event never came.
        EXPECT_EQ(finished, c.FirstToday);
        EXPECT_EQ(world.prefs.GetString(GameTimeController::LAST_ENTER_KEY), "2024-01-31");
    }
}

TEST(GameTimeControllerTest, WithUseLocalTimeNoRequestIsSentAndTheDeviceClockServes) {
    LoopbackHttpServer server(HttpResponse("Date: Mon, 15 Jan 2024 10:30:00 GMT\r\n"));
    TimeWorld world(server.Url());
    world.prefs.SetInt(GameTimeController::USE_LOCAL_TIME_KEY, 1);
    world.controller->Start();
    world.RunFor(GameTimeController::UPDATE_TIME_STEP * 2 + 1.0);
    EXPECT_FALSE(server.WasAsked());
    // True although no server was asked, so the flag alone does not prove a network time.
    EXPECT_TRUE(world.controller->IsGotInternetTime());
    EXPECT_EQ(world.controller->Now(), world.deviceNow);
}

TEST(GameTimeControllerTest, AGoodDateHeaderGivesBeijingTimeThatRunsWithTheGameClock) {
    LoopbackHttpServer server(HttpResponse("Date: Mon, 15 Jan 2024 10:30:00 GMT\r\n"));
    TimeWorld world(server.Url());
    int got = 0;
    Disposable heard = world.controller->OnGotInternetTime().Subscribe([&](const Unit&) { ++got; });
    world.controller->Start();
    world.FramesUntil([&] { return !world.attempts.empty(); });
    ASSERT_EQ(world.attempts.size(), 1u);
    EXPECT_TRUE(world.attempts[0].Obtained);
    EXPECT_EQ(got, 1);
    ASSERT_TRUE(world.controller->IsGotInternetTime());
    const GameDateTime obtained = world.controller->Now();
    // 10:30 GMT plus 8 hours is 18:30; flooring to minutes drops the little time run since the
    // answer.
    EXPECT_EQ(floor<minutes>(obtained), At(2024, 1, 15, 18, 30));
    world.RunFor(2.0);
    world.time.SetTimeScale(0.0f);
    world.RunFor(5.0);  // the clock stands with the game
    // Only the 2 s at normal scale count, not the 5 s at scale 0; the tolerance is about three
    // frames.
    EXPECT_NEAR(duration<double>(world.controller->Now() - obtained).count(), 2.0, 0.05);
}

// An answer that gives no time leaves the device's clock in charge and is tried again later.
TEST(GameTimeControllerTest, AFailedAttemptFallsBackToTheDeviceClockAndIsRetried) {
    struct Case {
        const char* Name;
        std::function<std::unique_ptr<LoopbackHttpServer>()> Server;
    };
    const std::vector<Case> cases = {
        {"a malformed header",
         [] { return std::make_unique<LoopbackHttpServer>(HttpResponse("Date: 2024-01-15 10:30:00\r\n")); }},
        {"no header", [] { return std::make_unique<LoopbackHttpServer>(HttpResponse("Server: test\r\n")); }},
        {"a refused connection", [] { return std::unique_ptr<LoopbackHttpServer>(); }},
        {"a server that never answers",
         [] { return std::make_unique<LoopbackHttpServer>("", LoopbackHttpServer::Mode::Silent); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Declared before the world, so it outlives the controller. Null means nothing listens,
        // and the world gets a refusing address.
        const std::unique_ptr<LoopbackHttpServer> server = c.Server();
        TimeWorld world(server ? server->Url() : LoopbackHttpServer::RefusingUrl());
        world.controller->Start();
        world.FramesUntil([&] { return !world.attempts.empty(); });
        ASSERT_EQ(world.attempts.size(), 1u);
        EXPECT_FALSE(world.attempts[0].Obtained);
        EXPECT_FALSE(world.controller->IsGotInternetTime());
        EXPECT_EQ(world.controller->Now(), world.deviceNow);
        // The wait is game time, which RunFor supplies at once; the second answer then needs real
        // time again.
        world.RunFor(GameTimeController::UPDATE_TIME_STEP + 0.1);
        world.FramesUntil([&] { return world.attempts.size() >= 2; });
        EXPECT_EQ(world.attempts.size(), 2u) << "tried again after the wait";
    }
}

// The new day is reported once: the check after it reckons from today's date.
TEST(GameTimeControllerTest, MidnightPassingDuringPlayIsANewDayOnce) {
    TimeWorld world;
    world.prefs.SetString(GameTimeController::LAST_ENTER_KEY, "2024-01-31");
    world.deviceNow = At(2024, 1, 31, 23, 59);
    world.controller->Start();
    ASSERT_FALSE(world.controller->IsFirstTimeEnterGameToday());
    // The extra 0.1 s puts the run just past a check, so the next run of one interval holds one
    // more check.
    world.RunFor(GameTimeController::NEW_DAY_CHECK + 0.1);
    EXPECT_EQ(world.newDays, 0);
    world.deviceNow = At(2024, 2, 1, 0, 1);
    world.RunFor(GameTimeController::NEW_DAY_CHECK);
    EXPECT_EQ(world.newDays, 1);
    EXPECT_EQ(world.prefs.GetString(GameTimeController::LAST_ENTER_KEY), "2024-02-01");
    world.RunFor(GameTimeController::NEW_DAY_CHECK * 3);
    EXPECT_EQ(world.newDays, 1);
}

}  // namespace
}  // namespace cf
