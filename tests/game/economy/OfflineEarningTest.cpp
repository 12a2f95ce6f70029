/*
 * Checks what a player is paid for time away: first the bare sum, from a calculator given a fixed
 * clock, then the window that shows and pays it. The window tests move the stored last session
 * back with Away, call Show, and read what the callback pushed into results. A collected amount
 * arrives late, because coins fly first, so frames have to run before results is read. An advert's
 * outcome is delivered by hand through Finish.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "EconomyFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/economy/CoinsSpreaderUI.h"
#include "game/economy/OfflineEarningCalculator.h"
#include "game/economy/OfflineEarningWindowUI.h"
#include "game/economy/RewardPoinerUI.h"
#include "game/economy/WinscreenAdRewardUI.h"
#include "game/flow/GameStorage.h"

namespace cf {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::seconds;

struct Away {
    const char* Name;
    Seconds Elapsed;  // now - last session; negative when the clock went back
    int LevelReward;
    // Whole hours, then the amount at 15% of the level reward per hour: 3h 54min at 100 gives {3,
    // 45}.
    OfflineEarning Expected;
};

class OfflineEarningAmounts : public ::testing::TestWithParam<Away> {};

TEST_P(OfflineEarningAmounts, PaysWholeHoursUpToTwelve) {
    const auto now = std::chrono::sys_days{std::chrono::year{2025} / 3 / 5} + 10h;
    // The lambda holds a copy of the same instant that lastSession is derived from, so the time
    // away is exactly Elapsed whenever the test runs.
    const OfflineEarningCalculator calculator([now] { return now; });
    const UtcTime lastSession = std::chrono::floor<Seconds>(now) - GetParam().Elapsed;
    EXPECT_EQ(calculator.CalculateReward(lastSession, GetParam().LevelReward), GetParam().Expected);
}

// The edges of the rule: 59 minutes is not yet an hour, 30 hours pay like 12, and a clock set back
// pays nothing. A reward of 6 gives 0.9 for one hour, which becomes 0 although the hour is still
// reported. A reward of 2,000,000,000 would give 3,600,000,000 for twelve hours, more than an int
// holds, so the amount stops at 2,147,483,647.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineEarningAmounts,
    ::testing::Values(Away{"NoTimeAway", 0s, 100, {0, 0}}, Away{"FiftyNineMinutes", 59min, 100, {0, 0}},
                      Away{"OneHour", 1h, 100, {1, 15}}, Away{"ThreePointNineHours", 3h + 54min, 100, {3, 45}},
                      Away{"TwelveHours", 12h, 100, {12, 180}}, Away{"ThirtyHours", 30h, 100, {12, 180}},
                      Away{"ASmallRewardRoundsDownToNothing", 1h, 6, {1, 0}},
                      Away{"ClockSetBackHalfAnHour", -30min, 100, {0, 0}}, Away{"ClockSetBackADay", -24h, 100, {0, 0}},
                      Away{"AHugeRewardStaysInRange", 12h, 2'000'000'000, {12, 2'147'483'647}}),
    [](const auto& test) { return std::string(test.param.Name); });

class OfflineEarningWindow : public testing::EconomyTest {
protected:
    void SetUp() override {
        screens.emplace(BuildScreens());
        window = &screens->OfflineEarning;
    }

    // Call this before Show, which reads and then moves LastSession. Inside the fixture this name
    // hides the struct Away.
    void Away(Seconds elapsed) { storage.LastSession.SetValue(std::chrono::floor<Seconds>(utcNow) - elapsed); }
    void Show(int levelReward) {
        window->Show(levelReward, [this](int reward) { results.push_back(reward); });
    }
    UtcTime Now() const { return std::chrono::floor<Seconds>(utcNow); }

    std::optional<EconomyScreens> screens;
    // Points into screens, so it is valid only after SetUp has filled the optional.
    OfflineEarningWindowUI* window = nullptr;
    std::vector<int> results;
};

TEST_F(OfflineEarningWindow, AFirstStartEarnsNothing) {
    // A LastSession never stored loads as the current time.
    window->Show(100, [this](int reward) { results.push_back(reward); });
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(OfflineEarningWindow, NothingToPayCallsBackAtOnceAndMovesTheLastSession) {
    Away(59min);
    Show(100);
    // The callback still runs, with 0, so a caller that continues from it is not left waiting.
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_FALSE(window->OwnerActiveSelf());
    EXPECT_EQ(storage.LastSession.Value(), Now());
}

TEST_F(OfflineEarningWindow, ShowsTheHoursAndTheAmountAndPaysThemOnCollect) {
    Away(3h + 54min);
    Show(100);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(storage.LastSession.Value(), Now());
    EXPECT_EQ(window->HoursText().Text(), "3h");
    EXPECT_EQ(window->RewardText().Text(), "45");
    RunFor(1.2);

    window->ContinueButton().Click();
    Frame();
    EXPECT_EQ(screens->CoinsSpreader.FlyingCoins(), 5);
    EXPECT_TRUE(results.empty()) << "the amount is paid when the coins have landed";
    // A second click while the coins are in the air must not pay again; results below holds a
    // single 45.
    window->ContinueButton().Click();
    RunFor(3.0);
    EXPECT_EQ(results, std::vector<int>{45});
    EXPECT_EQ(screens->CoinsSpreader.FlyingCoins(), 0);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(storage.Coins.Value(), 0) << "the caller adds the coins";
}

TEST_F(OfflineEarningWindow, DecidesOncePerRun) {
    Away(5h);
    Show(100);
    window->CollectHandler();
    RunFor(3.0);
    ASSERT_EQ(results, std::vector<int>{75});

    const UtcTime decided = storage.LastSession.Value();
    // Another five hours would be worth 75 again, so the 0 below comes from the earlier decision
    // and not from a lack of time away.
    utcNow += 5h;
    Show(100);
    EXPECT_EQ(results, (std::vector<int>{75, 0}));
    EXPECT_EQ(storage.LastSession.Value(), decided) << "a second call leaves LastSession alone";
}

TEST_F(OfflineEarningWindow, TheVideoMultipliesTheAmount) {
    Away(3h);
    Show(100);
    RunFor(1.2);
    WinscreenAdRewardUI& bar = window->SpinRoll();
    ASSERT_TRUE(bar.Owner().ActiveInHierarchy());
    ASSERT_TRUE(bar.Button().IsInteractableInHierarchy());

    bar.Pointer().SetPointer(0.5f);  // the middle slice: 5x
    bar.Button().Click();
    EXPECT_FALSE(window->ContinueButton().Interactable()) << "locked while the video plays";
    // Three hours at 100 are worth 45, and the 5x slice makes that 225. Nothing is paid until the
    // advert reports success.
    adManager.Finish(Zl::ADResult::Success);
    RunFor(3.0);
    EXPECT_EQ(results, std::vector<int>{225});
    EXPECT_TRUE(SentDesign("Reward:OfflineEarning"));
}

TEST_F(OfflineEarningWindow, AVideoClosedEarlyPaysNothingAndLeavesBothWaysOpen) {
    Away(3h);
    Show(100);
    RunFor(1.2);
    WinscreenAdRewardUI& bar = window->SpinRoll();
    bar.Button().Click();
    adManager.Finish(Zl::ADResult::Failed);
    RunFor(0.5);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(bar.Pointer().IsMoving());
    EXPECT_TRUE(window->ContinueButton().Interactable());
    EXPECT_TRUE(bar.Button().IsInteractableInHierarchy());
    EXPECT_FALSE(SentDesign("Reward:OfflineEarning"));

    // The plain collect after the failed video pays the unmultiplied 45, once.
    window->ContinueButton().Click();
    RunFor(3.0);
    EXPECT_EQ(results, std::vector<int>{45});
}

TEST_F(OfflineEarningWindow, WithoutAVideoOnlyThePlainCollectIsOffered) {
    adManager.RewardedReady = false;
    Away(3h);
    Show(100);
    RunFor(1.2);
    EXPECT_FALSE(window->SpinRoll().OwnerActiveSelf());
    EXPECT_TRUE(window->ContinueButton().IsInteractableInHierarchy());
}

}  // namespace
}  // namespace cf
