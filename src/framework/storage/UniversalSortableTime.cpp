/*
 * Converts between whole-second UTC times and a fixed 20-character text. Format splits a time into
 * a calendar date and a time of day, while Parse checks the shape, reads the digits and then
 * checks the ranges.
 */
#include "framework/storage/UniversalSortableTime.h"

#include <fmt/format.h>

namespace cf::UniversalSortableTime {
namespace {

// A 'd' stands for one digit; every other character must match itself.
constexpr std::string_view PATTERN = "dddd-dd-dd dd:dd:ddZ";

bool Matches(std::string_view text) {
    if (text.size() != PATTERN.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool ok = PATTERN[i] == 'd' ? text[i] >= '0' && text[i] <= '9' : text[i] == PATTERN[i];
        if (!ok) return false;
    }
    return true;
}

// Needs digits at all the positions it reads, which Matches has established. For "03" it goes 0,
// then 0 * 10 + 3 = 3.
int Number(std::string_view text, std::size_t at, std::size_t digits) {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

std::optional<std::string> Format(UtcTime time) {
    using namespace std::chrono;
    // Rounding down keeps the time of day non-negative before 1970: -1 second gives the day before
    // and 23:59:59.
    auto day = floor<days>(time);
    year_month_day date(day);
    hh_mm_ss clock(time - day);
    int year = static_cast<int>(date.year());
    if (year < 1 || year > 9999) return std::nullopt;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", year, static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<UtcTime> Parse(std::string_view text) {
    using namespace std::chrono;
    if (!Matches(text)) return std::nullopt;
    year_month_day date{year(Number(text, 0, 4)), month(static_cast<unsigned>(Number(text, 5, 2))),
                        day(static_cast<unsigned>(Number(text, 8, 2)))};
    int hour = Number(text, 11, 2), minute = Number(text, 14, 2), second = Number(text, 17, 2);
    // ok() refuses dates such as 2023-02-29 but accepts year 0, hence the separate year test.
    if (!date.ok() || static_cast<int>(date.year()) < 1 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace cf::UniversalSortableTime
