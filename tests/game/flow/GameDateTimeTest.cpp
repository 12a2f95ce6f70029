/*
 * Checks the date text functions: reading the RFC 1123 form, and writing and reading the short and
 * detailed forms. Parsing is strict, so a wrong weekday, impossible day, stray space or different
 * letter case makes the whole text fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/flow/GameDateTime.h"

namespace cf {
namespace {

using namespace GameDateTimeText;

TEST(GameDateTimeTest, ReadsOnlyExactRfc1123Dates) {
    struct Case {
        const char* Text;
        bool Read;
    };
    for (const Case& c : {Case{"Mon, 15 Jan 2024 10:30:00 GMT", true}, Case{"Thu, 29 Feb 2024 23:59:59 GMT", true},
                          Case{"Tue, 15 Jan 2024 10:30:00 GMT", false},  // 15 Jan 2024 was a Monday
                          Case{"Thu, 30 Feb 2024 10:30:00 GMT", false}, Case{"Mon, 15 Jan 2024 24:00:00 GMT", false},
                          Case{"Mon, 15 Jan 2024 10:30:00 UTC", false}, Case{"mon, 15 jan 2024 10:30:00 GMT", false},
                          Case{"Mon, 5 Jan 2024 10:30:00 GMT", false}, Case{" Mon, 15 Jan 2024 10:30:00 GMT", false},
                          Case{"Mon, 15 Jan 2024 10:30:00 GMT\r", false}, Case{"", false},
                          Case{"Mon, 15 Jan 0000 10:30:00 GMT", false}}) {
        SCOPED_TRACE(c.Text);
        // Starts from a known value, so a refused text can be shown to leave the output untouched.
        GameDateTime parsed = Earliest();
        EXPECT_EQ(GMTStrParse(c.Text, parsed), c.Read);
        if (c.Read) {
            // Compares just the times: position 11 follows "2024-01-15 " and position 17 follows
            // "Mon, 15 Jan 2024 ", so both sides read "10:30:00.000".
            EXPECT_EQ(DateTimeDetailToStr(parsed).substr(11), std::string(c.Text).substr(17, 8) + ".000");
        } else {
            EXPECT_EQ(parsed, Earliest()) << "left alone";
        }
    }
}

TEST(GameDateTimeTest, TheDateFormsReadBackWhatTheyWrite) {
    GameDateTime parsed;
    ASSERT_TRUE(GMTStrParse("Wed, 31 Jan 2024 08:05:09 GMT", parsed));
    EXPECT_EQ(DateTimeToStr(parsed), "2024-01-31");
    EXPECT_EQ(DateTimeDetailToStr(parsed), "2024-01-31 08:05:09.000");
    EXPECT_EQ(StrToDateTimeDetail(DateTimeDetailToStr(parsed)), parsed);
    EXPECT_EQ(DateTimeToStr(*StrToDateTime("2024-01-31")), "2024-01-31");
    EXPECT_EQ(DateTimeToStr(Earliest()), "0001-01-01");
    EXPECT_EQ(StrToDateTime("0001-01-01"), Earliest());
    // 2024 is a leap year, but February still ends at 29, so the 30th fails.
    for (const char* bad : {"2024-13-01", "2024-02-30", "24-01-31", "2024-01-31T08:05:09", "2024-01-31 08:05", "x"})
        EXPECT_FALSE(StrToDateTime(bad)) << bad;
}

}  // namespace
}  // namespace cf
