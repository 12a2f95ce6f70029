/*
 * Covers scheduled notifications from their content file to the moment they appear. The mobile
 * notificator turns text keys into words and hands each entry to a platform notificator; the
 * desktop one keeps them pending and, in each frame, compares their due times with the clock. The
 * tests move that clock by hand, record what is shown and check the order of the calls. A table of
 * small documents then checks that the loader names the faulty field and leaves the entry out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/UpdateList.h"
#include "engine/platform/DesktopNotifications.h"
#include "game/frontend/localization/LocalizationFixtures.h"
#include "game/frontend/services/DesktopPushNotificator.h"
#include "game/frontend/services/MobilePushNotificator.h"
#include "game/frontend/services/MockPushNotificator.h"
#include "game/frontend/services/PushNotificationsContent.h"
#include "publisher/TempDir.h"

namespace cf {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Clock = std::chrono::system_clock;

// Compared by value, so that a test can match the whole list of shown notifications, their order
// included.
struct Shown {
    std::string Title;
    std::string Message;
    NotificationUrgency Urgency;
    bool operator==(const Shown&) const = default;
};

class RecordingDesktop final : public IDesktopNotifications {
public:
    bool Show(const std::string& title, const std::string& message, NotificationUrgency urgency) override {
        Seen.push_back({title, message, urgency});
        return true;
    }
    std::vector<Shown> Seen;
};

// The device's clock and the frames, both driven by hand.
class DesktopSchedule : public ::testing::Test {
protected:
    // A fixed start keeps the tests independent of the real clock; the times in them are offsets
    // from this point.
    const Clock::time_point Start = Clock::from_time_t(1'800'000'000);

    // The frame time is never advanced here. Only the clock value moves, so a notification that
    // appears must have come due by the clock and not by elapsed frame time.
    void Frame() { updates.Run(time); }
    void At(Clock::duration since) {
        now = Start + since;
        Frame();
    }
    // The clock is read through the fixture at every call, so a later change of the current time
    // reaches a notificator that already exists. The text lookup puts brackets round a key, which
    // shows in the results that a text went through it.
    std::unique_ptr<MobilePushNotificator> Notificator(std::vector<PushNotificationData> authored) {
        auto desktop = std::make_unique<DesktopPushNotificator>(
            DesktopPushNotificatorParts{updates, service, [this] { return now; }});
        return std::make_unique<MobilePushNotificator>(std::move(authored), std::move(desktop),
                                                       [](const std::string& key) { return "[" + key + "]"; });
    }

    Clock::time_point now = Start;
    Time time;
    UpdateList updates;
    RecordingDesktop service;
};

TEST_F(DesktopSchedule, EachNotificationIsShownInTheFirstFrameAtItsTimeInTheRunsLanguage) {
    auto notifications = Notificator({{"title", "coins", 8}, {"title", "day", 24}, {"title", "day2", 24}, {"t", "later", 72}});
    notifications->Process();
    Frame();
    EXPECT_TRUE(service.Seen.empty());

    // One second before the due time nothing may show, while exactly at eight hours it must: the
    // due time itself counts as reached.
    At(8h - 1s);
    EXPECT_TRUE(service.Seen.empty());
    At(8h);
    EXPECT_THAT(service.Seen, ElementsAre(Shown{"[title]", "[coins]", NotificationUrgency::Normal}));

    // Two of one time come in the order they were pushed, in one frame; a shown one never again.
    service.Seen.clear();
    // Both entries were due at 24 hours, and no frame ran between 8 and 30. They are late, not
    // lost, and the next frame shows them together.
    At(30h);
    EXPECT_THAT(service.Seen, ElementsAre(Shown{"[title]", "[day]", NotificationUrgency::Normal},
                                          Shown{"[title]", "[day2]", NotificationUrgency::Normal}));
    At(31h);
    EXPECT_EQ(service.Seen.size(), 2u);
}

TEST_F(DesktopSchedule, ProcessingAgainCancelsTheEarlierScheduleAndCountsFromNow) {
    auto notifications = Notificator({{"title", "day", 24}});
    notifications->Process();
    At(20h);
    notifications->Process();
    // The list of pending entries belongs to the desktop notificator, so the test needs the
    // concrete type. One entry is left, not two, and it is due at 20 + 24 = 44 hours.
    auto& desktop = dynamic_cast<DesktopPushNotificator&>(notifications->Notificator());
    ASSERT_EQ(desktop.Pending().size(), 1u);
    EXPECT_EQ(desktop.Pending()[0].Due, Start + 44h);

    // The cancelled schedule would have come due here.
    At(24h);
    EXPECT_TRUE(service.Seen.empty());
    At(44h);
    EXPECT_EQ(service.Seen.size(), 1u);
}

// The device's clock set back: what is due waits for the clock, nothing is shown twice.
TEST_F(DesktopSchedule, AClockSetBackDelaysWhatIsDue) {
    auto notifications = Notificator({{"title", "day", 24}});
    notifications->Process();
    // The due time is a fixed point on the clock, 24 hours after the start. From -5 to 23 hours
    // the clock runs through 28 hours, more than the offset, and still nothing shows until it
    // reads 24.
    At(-5h);
    At(23h);
    EXPECT_TRUE(service.Seen.empty());
    At(24h);
    EXPECT_EQ(service.Seen.size(), 1u);
}

// Init, ClearAll and the pushes in order, each with its texts in the run's language.
TEST(MobilePushNotificator, ProcessRegistersClearsAndPushesInOrder) {
    struct Calls final : IPushNotificator {
        explicit Calls(std::vector<std::string>& log) : Log(log) {}
        void Init() override { Log.push_back("Init"); }
        void Push(const PushNotificationData& data) override {
            // The offset is written as a plain count, which is in hours: an entry authored with 8
            // gives "8" in the log.
            Log.push_back("Push " + data.Title + "/" + data.Message + "/" + std::to_string(data.TimeSpan().count()));
        }
        void ClearAll() override { Log.push_back("ClearAll"); }
        // A reference, because the notificator takes ownership of this object while the test reads
        // the log from outside.
        std::vector<std::string>& Log;
    };
    std::vector<std::string> log;
    MobilePushNotificator notificator({{"t1", "m1", 8}, {"t2", "m2", 24}}, std::make_unique<Calls>(log),
                                      [](const std::string& key) { return key + "!"; });
    notificator.Process();
    EXPECT_THAT(log, ElementsAre("Init", "ClearAll", "Push t1!/m1!/8", "Push t2!/m2!/24"));
    EXPECT_EQ(notificator.LargeIconName, "icon_large");
    EXPECT_EQ(notificator.SmallIconName, "icon_small");

    // Without a platform notificator the mock stands in and nothing happens.
    MobilePushNotificator none({{"t1", "m1", 8}}, nullptr, nullptr);
    none.Process();
    EXPECT_NE(dynamic_cast<MockPushNotificator*>(&none.Notificator()), nullptr);
}

struct ContentCase {
    const char* Name;
    const char* Document;
    const char* Expected;  // the one problem, without the file in front; empty: none
};

class NotificationsContentFaults : public ::testing::TestWithParam<ContentCase> {};

TEST_P(NotificationsContentFaults, ReportsTheFieldAndLeavesTheEntryOut) {
    testing::TempDir dir;
    dir.Write(PushNotificationsContent::FILE, GetParam().Document);
    const PushNotificationsLoad load = PushNotificationsContent::Load(dir.Path(), testing::TwoLanguages());
    // An empty expectation marks the sound document. It must load without a problem and give its
    // entry, which shows that the faulty cases fail for their fault alone.
    if (*GetParam().Expected == '\0') {
        EXPECT_TRUE(load.Problems.empty()) << load.Problems.front();
        EXPECT_THAT(load.Notifications, ElementsAre(PushNotificationData{"settings_title", "level", 24}));
        return;
    }
    // Exactly one problem is allowed, so a single fault must not cause follow-up reports. The
    // match is on a part of the text, because the file's folder may stand in front and differs
    // from run to run.
    EXPECT_THAT(load.Problems, ElementsAre(HasSubstr(std::string("notifications.json: ") + GetParam().Expected)));
    EXPECT_TRUE(load.Notifications.empty());
}

// The bounds are tested from outside: 0 is just below the lowest offset, and 8761 is just above
// 8760, which is 365 days of 24 hours. The huge value is 2 to the power of 32, which would turn
// into 0 if cut to 32 bits; there only the field is compared, not the wording. A misspelt extra
// field rejects an entry whose other fields are all sound.
INSTANTIATE_TEST_SUITE_P(
    Documents, NotificationsContentFaults,
    ::testing::Values(
        ContentCase{"Sound", R"({"notifications": [{"title": "settings_title", "message": "level", "hoursNotifyOffset": 24}]})", ""},
        ContentCase{"NoList", R"({"notifications": {}})", "/notifications: must be a list"},
        ContentCase{"UnknownKey", R"({"notifications": [{"title": "nope", "message": "level", "hoursNotifyOffset": 24}]})",
                    "/notifications/0/title: 'nope' is not a key of the default language's table"},
        ContentCase{"MissingMessage", R"({"notifications": [{"title": "level", "hoursNotifyOffset": 24}]})",
                    "/notifications/0/message: is missing"},
        ContentCase{"ZeroHours", R"({"notifications": [{"title": "level", "message": "level", "hoursNotifyOffset": 0}]})",
                    "/notifications/0/hoursNotifyOffset: must be a whole number of hours from 1 to 8760"},
        ContentCase{"OverAYear", R"({"notifications": [{"title": "level", "message": "level", "hoursNotifyOffset": 8761}]})",
                    "/notifications/0/hoursNotifyOffset: must be a whole number of hours from 1 to 8760"},
        ContentCase{"HugeHours", R"({"notifications": [{"title": "level", "message": "level", "hoursNotifyOffset": 4294967296}]})",
                    "/notifications/0/hoursNotifyOffset: "},
        ContentCase{"Misspelt", R"({"notifications": [{"title": "level", "message": "level", "hoursNotifyOffset": 24, "hours": 2}]})",
                    "/notifications/0/hours: is not a known field"}),
    [](const ::testing::TestParamInfo<ContentCase>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace cf
