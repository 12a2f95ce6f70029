/*
 * Presses keys in a small hand-driven world and checks what the exit detector does with them. Each
 * frame passes the keys through the event pump and then runs the update list, on which the
 * detector does its work. The results show in a count of saves, a count of the publisher's exit
 * dialogs and the global internet switch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/loop/UpdateList.h"
#include "engine/platform/EventPump.h"
#include "game/ads/ZLAdsManager.h"
#include "game/frontend/services/ExitDetector.h"
#include "publisher/zl/PayManager.h"

namespace cf {
namespace {

// A channel's pay manager as the detector sees it: with or without the publisher's exit dialog.
class ChannelPay final : public Zl::PayManager {
public:
    explicit ChannelPay(bool supportsExit) : _supportsExit(supportsExit) {}
    bool IsSupportExit() const override { return _supportsExit; }
    void OpenExitGame() override { ++ExitDialogs; }
    void OpenMoreGame() override {}
    int ExitDialogs = 0;

private:
    bool _supportsExit;
};

struct ExitDetectorWorld {
    explicit ExitDetectorWorld(bool supportsExit) : pay(supportsExit) {}

    // Keys go in before the poll and the poll comes before the updates, so a key given here is
    // seen by the detector in this same frame.
    void Frame(const std::vector<std::string>& keys = {}) {
        for (const std::string& key : keys) events.InjectKey(key);
        events.PollEvents();
        time.BeginFrame(Time::FixedStep);
        updates.Run(time);
    }

    EventPump events;
    Time time;
    UpdateList updates;
    ChannelPay pay;
    int saves = 0;
    // Declared last because it is built from the members above; it is also destroyed first, while
    // they still exist. The null part is the panel, so these tests run without one.
    ExitDetector detector{ExitDetectorParts{events, updates, pay, nullptr, [this] { ++saves; }}};
};

TEST(ExitDetector, TheBackKeySavesAndOpensThePublishersDialogWhereTheChannelHasOne) {
    for (const char* key : {"Escape", "AC Back"}) {
        ExitDetectorWorld world(true);
        world.Frame();
        EXPECT_EQ(world.saves, 0);
        world.Frame({key});
        EXPECT_EQ(world.saves, 1) << key;
        EXPECT_EQ(world.pay.ExitDialogs, 1) << key;
        world.Frame();
        EXPECT_EQ(world.pay.ExitDialogs, 1) << "once per press";
    }
}

TEST(ExitDetector, WithoutTheDialogOrAPanelItOnlySaves) {
    ExitDetectorWorld world(false);
    world.Frame({"Escape"});
    EXPECT_EQ(world.saves, 1);
    EXPECT_EQ(world.pay.ExitDialogs, 0);
}

TEST(ExitDetector, TheMKeyFlipsTheInternetSwitch) {
    ExitDetectorWorld world(false);
    // The switch is static and outlives the world, so the test compares with the value it found,
    // and the second press puts that value back for later tests.
    const bool before = ZLAdsManager::isInternetReady;
    world.Frame({"M"});
    EXPECT_NE(ZLAdsManager::isInternetReady, before);
    world.Frame({"M"});
    EXPECT_EQ(ZLAdsManager::isInternetReady, before);
    EXPECT_EQ(world.saves, 0);
}

}  // namespace
}  // namespace cf
