/*
 * Drives SimulatedAdProvider with hand-fed time: Open starts an advert, Update moves the clock,
 * and outcomes gather in results, so the tests can check both what was reported and when. The rule
 * behind most of them is that an outcome is delivered from Update, not from inside Open, Close or
 * a presenter's finish call. FakePresenter plays an overlay that decides the ending of an advert
 * while it is attached.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher/local/SimulatedAdProvider.h"

namespace cf {
namespace {

using Zl::ADResult;

// An overlay that remembers what it was asked to show and lets the test end the advert.
class FakePresenter final : public IAdPresenter {
public:
    void Present(const std::string& name, std::function<void(ADResult)> finish) override {
        Presented.push_back(name);
        // Kept rather than called, so a test can end the advert later, twice, or too late on
        // purpose.
        Finish = std::move(finish);
    }
    void Dismiss(const std::string& name) override { Dismissed.push_back(name); }

    std::vector<std::string> Presented;
    std::vector<std::string> Dismissed;
    std::function<void(ADResult)> Finish;
};

class SimulatedAdProviderTest : public ::testing::Test {
protected:
    bool Open(const std::string& name) {
        return provider.Open(name, [this](ADResult result) { results.push_back(result); });
    }

    SimulatedAdProvider provider{SimulatedAdSettings{.Seconds = 3.0}};
    std::vector<ADResult> results;
};

TEST_F(SimulatedAdProviderTest, AnAdvertEndsAfterItsSecondsOfRealTime) {
    ASSERT_TRUE(Open("mission_rwdx"));
    EXPECT_TRUE(results.empty());
    // 179 frames of 1/60 s make about 2.98 s, just short of the 3.0 set in the fixture. The 180th
    // must finish the advert, so rounding in the sum may not cost an extra frame.
    for (int frame = 0; frame < 179; ++frame) provider.Update(1.0 / 60.0);
    EXPECT_TRUE(results.empty());
    provider.Update(1.0 / 60.0);
    EXPECT_EQ(results, std::vector<ADResult>{ADResult::Success});
    provider.Update(10.0);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SimulatedAdProviderTest, NeverAnswersInsideOpen) {
    provider.Configure({.Seconds = 0.0});
    ASSERT_TRUE(Open("mission_rwdx"));
    EXPECT_TRUE(results.empty());
    provider.Update(0.0);
    EXPECT_EQ(results, std::vector<ADResult>{ADResult::Success});
}

TEST_F(SimulatedAdProviderTest, SettingsMakeAdvertsFailOrNotReady) {
    provider.Configure({.Outcome = ADResult::Failed, .Seconds = 1.0});
    ASSERT_TRUE(Open("gift_rwdx"));
    provider.Update(1.0);
    EXPECT_EQ(results, std::vector<ADResult>{ADResult::Failed});

    provider.Configure({.Ready = false});
    EXPECT_FALSE(provider.IsReady("gift_rwdx"));
    EXPECT_FALSE(provider.HasDisplayAds());
    EXPECT_FALSE(Open("gift_rwdx"));
    provider.Update(10.0);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SimulatedAdProviderTest, OneAdvertAtATimeAndTheCallbackMayOpenTheNext) {
    ASSERT_TRUE(Open("first"));
    EXPECT_FALSE(provider.IsReady("second"));
    EXPECT_FALSE(Open("second"));

    bool reopened = false;
    // The open advert was started under a setting of 3.0 s, yet one second ends it below, so new
    // settings must apply to a running advert as well.
    provider.Configure({.Seconds = 1.0});
    provider.Update(1.0);
    ASSERT_EQ(results.size(), 1u);
    // Opening from inside the outcome callback.
    ASSERT_TRUE(provider.IsReady("second"));
    // The callback runs within Update, so the provider must have let go of "second" before calling
    // it, or the nested Open would be refused. This callback adds nothing to results, which is why
    // the final count is 2: "first" and "third".
    ASSERT_TRUE(provider.Open("second", [&](ADResult) { reopened = Open("third"); }));
    provider.Update(1.0);
    EXPECT_TRUE(reopened);
    provider.Update(1.0);
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(SimulatedAdProviderTest, ClosingAnOpenAdvertReportsFailedAtTheNextUpdate) {
    ASSERT_TRUE(Open("level_up"));
    provider.Close("another");
    provider.Close("level_up");
    EXPECT_TRUE(results.empty());
    provider.Update(0.0);
    EXPECT_EQ(results, std::vector<ADResult>{ADResult::Failed});
}

TEST_F(SimulatedAdProviderTest, AnAttachedPresenterEndsTheAdvertInsteadOfTheTimer) {
    FakePresenter presenter;
    Disposable attached = provider.AttachPresenter(presenter);
    ASSERT_TRUE(Open("skin_rwdx"));
    EXPECT_EQ(presenter.Presented, std::vector<std::string>{"skin_rwdx"});
    provider.Update(100.0);
    EXPECT_TRUE(results.empty());

    presenter.Finish(ADResult::Success);
    EXPECT_TRUE(results.empty());  // delivered from Update, not from inside the presenter's call
    // Only the first finish counts; a second one before Update must not replace the Success
    // already waiting.
    presenter.Finish(ADResult::Failed);
    provider.Update(0.0);
    EXPECT_EQ(results, std::vector<ADResult>{ADResult::Success});
}

TEST_F(SimulatedAdProviderTest, ThePresenterTakesOverAnOpenAdvertAndGivesItBackWhenDetached) {
    ASSERT_TRUE(Open("skin_rwdx"));
    provider.Update(2.0);
    FakePresenter presenter;
    Disposable attached = provider.AttachPresenter(presenter);
    EXPECT_EQ(presenter.Presented, std::vector<std::string>{"skin_rwdx"});
    provider.Update(5.0);
    EXPECT_TRUE(results.empty());

    attached.Dispose();
    presenter.Finish(ADResult::Failed);  // too late: the timer has the advert again
    // The 2.0 s from before the presenter took over must still count, since 1.0 s alone falls
    // short of the 3.0 s needed.
    provider.Update(1.0);
    EXPECT_EQ(results, std::vector<ADResult>{ADResult::Success});
}

TEST_F(SimulatedAdProviderTest, ClosingWhilePresentedDismissesIt) {
    FakePresenter presenter;
    Disposable attached = provider.AttachPresenter(presenter);
    ASSERT_TRUE(Open("load_msg"));
    provider.Close("load_msg");
    EXPECT_EQ(presenter.Dismissed, std::vector<std::string>{"load_msg"});
    // The close has already settled the outcome, so this late Success must not replace Failed.
    presenter.Finish(ADResult::Success);
    provider.Update(0.0);
    EXPECT_EQ(results, std::vector<ADResult>{ADResult::Failed});
}

TEST(SimulatedAdProvider, HandlesGivenOutDoNothingOnceItIsGone) {
    FakePresenter presenter;
    Disposable attached;
    {
        // The inner scope destroys the provider with an advert still open, while the presenter's
        // Finish and the Disposable outlive it. Neither may reach into the dead object.
        SimulatedAdProvider provider;
        attached = provider.AttachPresenter(presenter);
        ASSERT_TRUE(provider.Open("buff_rwdx", [](ADResult) { FAIL() << "never delivered"; }));
    }
    presenter.Finish(ADResult::Success);
    attached.Dispose();
}

}  // namespace
}  // namespace cf
