/*
 * Checks a stored UTC date-time at two levels. The first test converts between time and text with
 * no store at all; the rest take a property through construction, Load, and then SetValue or
 * SetToNow, and read the prefs store directly to see what was written. The fixture supplies an
 * in-memory store and a clock that returns a member, so "now" is fixed. Load must come first,
 * since it gives the property its key and store, and the key passed as "LastSession" is held in
 * the store as "LASTSESSION".
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/storage/StoragePropertyDateTime.h"
#include "framework/storage/UniversalSortableTime.h"

namespace cf {
namespace {

using namespace std::chrono;

// Adds the time of day to midnight UTC of the given date, so At(2024, 3, 5, 7, 8, 9) is 5 March
// plus 7 h, 8 min and 9 s.
UtcTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s);
}

TEST(UniversalSortableTime, FormatsAndParsesExactlyThePattern) {
    EXPECT_EQ(UniversalSortableTime::Format(At(2024, 3, 5, 7, 8, 9)), "2024-03-05 07:08:09Z");
    EXPECT_EQ(UniversalSortableTime::Format(At(1, 1, 1, 0, 0, 0)), "0001-01-01 00:00:00Z");
    // The pattern has room for four year digits and starts at year 1, so years 10000 and 0 yield
    // no text instead of a malformed one.
    EXPECT_EQ(UniversalSortableTime::Format(At(10000, 1, 1, 0, 0, 0)), std::nullopt);
    EXPECT_EQ(UniversalSortableTime::Format(At(0, 12, 31, 0, 0, 0)), std::nullopt);

    struct Case {
        const char* text;
        std::optional<UtcTime> expected;
    };
    // Parsing checks the calendar as well as the shape: 29 February passes in 2024 and fails in
    // 2023. Hour 24, second 60, a missing Z, a one-digit month and a blank at either end are all
    // refused.
    const Case cases[] = {
        {"2024-03-05 07:08:09Z", At(2024, 3, 5, 7, 8, 9)},
        {"2024-02-29 23:59:59Z", At(2024, 2, 29, 23, 59, 59)},
        {"9999-12-31 23:59:59Z", At(9999, 12, 31, 23, 59, 59)},
        {"2023-02-29 00:00:00Z", {}},
        {"2024-13-01 00:00:00Z", {}},
        {"2024-01-01 24:00:00Z", {}},
        {"2024-01-01 00:60:00Z", {}},
        {"2024-01-01 00:00:60Z", {}},
        {"0000-01-01 00:00:00Z", {}},
        {"2024-01-01T00:00:00Z", {}},
        {"2024-01-01 00:00:00", {}},
        {" 2024-01-01 00:00:00Z", {}},
        {"2024-01-01 00:00:00Z ", {}},
        {"2024-1-01 00:00:00Z", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UniversalSortableTime::Parse(c.text), c.expected);
    }
}

class StoragePropertyDateTimeTest : public testing::Test {
protected:
    // The extra 750 ms show that the property drops fractions: the tests expect 12:00:00 exactly.
    system_clock::time_point now = At(2024, 6, 1, 12, 0, 0) + milliseconds(750);
    // Reads the member at the time of each call and captures the fixture by pointer, so the clock
    // must not be called after the fixture is gone.
    StoragePropertyDateTime::Clock clock = [this] { return now; };
    PrefsStore prefs = PrefsStore::InMemory();
};

TEST_F(StoragePropertyDateTimeTest, LoadsTheSavedTextOrTheCurrentTime) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        UtcTime expected;
    };
    const Case cases[] = {
        {"saved", "2023-12-24 18:30:00Z", At(2023, 12, 24, 18, 30, 0)},
        {"missing", {}, At(2024, 6, 1, 12, 0, 0)},
        {"empty", "", At(2024, 6, 1, 12, 0, 0)},
        {"bad text", "yesterday", At(2024, 6, 1, 12, 0, 0)},
        {"local pattern", "2023-12-24T18:30:00", At(2024, 6, 1, 12, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one store; without this the "missing" case would find the text saved by
        // the case before it.
        ASSERT_TRUE(prefs.DeleteAll());
        if (c.stored) {
            ASSERT_TRUE(prefs.SetString("LASTSESSION", *c.stored));
        }
        StoragePropertyDateTime property(StorageMode::Persistent, clock);
        property.Load("LastSession", prefs);
        EXPECT_EQ(property.Value(), c.expected);
        // With "(none)" as the fallback on both sides, an absent key stays distinct from a stored
        // empty text.
        EXPECT_EQ(prefs.GetString("LASTSESSION", "(none)"), c.stored.value_or("(none)")) << "loading writes nothing";
    }
}

TEST_F(StoragePropertyDateTimeTest, SavesBeforeNotifyingAndNotifiesEverySet) {
    StoragePropertyDateTime property(StorageMode::Persistent, clock);
    property.Load("LastSession", prefs);
    std::vector<std::string> storedWhenNotified;
    // Subscribing after Load calls back at once, before anything was saved, which is why the first
    // recorded text is "(none)". The two sets below add the other two entries.
    auto subscription = property.OnChanged().Subscribe([&](const StoragePropertyDateTime* changed) {
        EXPECT_EQ(changed, &property);
        storedWhenNotified.push_back(prefs.GetString("LASTSESSION", "(none)"));
    });
    property.SetToNow();
    // Setting an equal value is still a set: it saves and notifies again.
    property.SetValue(property.Value());
    EXPECT_EQ(storedWhenNotified,
              (std::vector<std::string>{"(none)", "2024-06-01 12:00:00Z", "2024-06-01 12:00:00Z"}));
    EXPECT_EQ(property.Value(), At(2024, 6, 1, 12, 0, 0));
}

TEST_F(StoragePropertyDateTimeTest, DebugPropertyStartsNowAndNeverTouchesTheStore) {
    ASSERT_TRUE(prefs.SetString("LASTSESSION", "2020-01-01 00:00:00Z"));
    StoragePropertyDateTime property(StorageMode::Debug, clock);
    property.Load("LastSession", prefs);
    EXPECT_EQ(property.Value(), At(2024, 6, 1, 12, 0, 0));
    int notified = 0;
    auto subscription = property.OnChanged().Subscribe([&](const auto*) { ++notified; });
    property.SetValue(At(2030, 1, 1, 0, 0, 0));
    // One notification comes from subscribing and one from SetValue; debug mode stops the saving,
    // not the publishing.
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(prefs.GetString("LASTSESSION"), "2020-01-01 00:00:00Z");
}

TEST_F(StoragePropertyDateTimeTest, ValueWithoutTextFormIsReportedAndTheOldTextKept) {
    StoragePropertyDateTime property(StorageMode::Persistent, clock);
    property.Load("LastSession", prefs);
    // Puts good text into the store first, so there is something for the failed save below to
    // leave alone.
    property.SetToNow();
    LogCapture log;
    // Year 10000 has no text form, so this save can't be made.
    property.SetValue(At(10000, 1, 1, 0, 0, 0));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Can`t save data in LASTSESSION"});
    EXPECT_EQ(prefs.GetString("LASTSESSION"), "2024-06-01 12:00:00Z");
}

TEST_F(StoragePropertyDateTimeTest, UseBeforeLoadNeitherNotifiesNorCrashes) {
    LogCapture log;
    StoragePropertyDateTime property(StorageMode::Persistent, clock);
    int notified = 0;
    auto subscription = property.OnChanged().Subscribe([&](const auto*) { ++notified; });
    property.SetToNow();
    // Before Load neither the subscription nor the set publishes, unlike the loaded properties
    // above, where subscribing alone gives one call.
    EXPECT_EQ(notified, 0);
    EXPECT_TRUE(log.Contains("before it was loaded"));
}

}  // namespace
}  // namespace cf
