/*
 * Converts between GameDateTime and text of fixed layout, in both directions. The parsers check
 * length and separators first, read the fields with Digits and IndexOf, then hand the numbers to
 * Compose, which decides whether they form a real date and time. The formatters get their fields
 * from Split. Nothing here keeps state or throws for bad text: a failed step gives nullopt, or
 * false from GMTStrParse.
 */
#include "game/flow/GameDateTime.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

namespace cf::GameDateTimeText {

namespace {

using namespace std::chrono;

// The order carries meaning: Sunday is 0, as in weekday::c_encoding(), which GMTStrParse compares
// with the index found here.
constexpr std::array<std::string_view, 7> DAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Exactly `digits` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t digits) {
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int> IndexOf(std::string_view name, const auto& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

// Year 0 needs its own test because chrono accepts it, while date.ok() refuses days such as
// 2023-02-29. The time fields need only upper limits, since Digits can't return a negative number.
// A leap second, :60, is refused.
std::optional<GameDateTime> Compose(int year, int month, int day, int hour, int minute, int second, int millis) {
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return GameDateTime(sys_days(date).time_since_epoch() + hours(hour) + minutes(minute) + seconds(second) +
                        milliseconds(millis));
}

struct Fields {
    year_month_day Date;
    hh_mm_ss<milliseconds> Time{milliseconds(0)};
};

Fields Split(GameDateTime dateTime) {
    // floor rounds towards the past, so the time of day stays non-negative before 1970 too: -1 ms
    // gives 1969-12-31 and 23:59:59.999, where truncation would give 1970-01-01 and -1 ms.
    const sys_days day = floor<days>(sys_time<milliseconds>(dateTime.time_since_epoch()));
    return {year_month_day(day), hh_mm_ss<milliseconds>(dateTime.time_since_epoch() - day.time_since_epoch())};
}

}  // namespace

// The dereference is valid because year 1 is the lowest year Compose accepts.
GameDateTime Earliest() { return *Compose(1, 1, 1, 0, 0, 0, 0); }

bool GMTStrParse(std::string_view text, GameDateTime& gmtTime) {
    // "ddd, dd MMM yyyy HH:mm:ss GMT" is 29 characters.
    if (text.size() != 29 || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' || text[16] != ' ' ||
        text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT")
        return false;
    const auto weekday = IndexOf(text.substr(0, 3), DAYS);
    const auto month = IndexOf(text.substr(8, 3), MONTHS);
    const auto day = Digits(text, 5, 2);
    const auto year = Digits(text, 12, 4);
    const auto hour = Digits(text, 17, 2);
    const auto minute = Digits(text, 20, 2);
    const auto second = Digits(text, 23, 2);
    if (!weekday || !month || !day || !year || !hour || !minute || !second) return false;
    const auto parsed = Compose(*year, *month + 1, *day, *hour, *minute, *second, 0);
    if (!parsed) return false;
    // The day name must agree with the date: 15 Jan 2024 is a Monday, encoded 1, so "Mon" (index
    // 1) passes and "Tue" (index 2) fails.
    const year_month_weekday named{floor<days>(sys_time<milliseconds>(parsed->time_since_epoch()))};
    if (named.weekday().c_encoding() != static_cast<unsigned>(*weekday)) return false;
    gmtTime = *parsed;
    return true;
}

std::string DateTimeToStr(GameDateTime dateTime) {
    const Fields f = Split(dateTime);
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(f.Date.year()), static_cast<unsigned>(f.Date.month()),
                       static_cast<unsigned>(f.Date.day()));
}

std::string DateTimeDetailToStr(GameDateTime dateTime) {
    const Fields f = Split(dateTime);
    return fmt::format("{} {:02}:{:02}:{:02}.{:03}", DateTimeToStr(dateTime), f.Time.hours().count(),
                       f.Time.minutes().count(), f.Time.seconds().count(), f.Time.subseconds().count());
}

std::optional<GameDateTime> StrToDateTime(std::string_view text) {
    // The length test comes first, so the indexing after it stays inside the text.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    if (!year || !month || !day) return std::nullopt;
    if (text.size() == 10) return Compose(*year, *month, *day, 0, 0, 0, 0);
    // 19 characters end at the seconds, 23 add a dot and three digits.
    if (text.size() != 19 && text.size() != 23) return std::nullopt;
    if (text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    // Starts at 0 so that the 19-character form passes the test below; a 23-character text without
    // the dot becomes nullopt and fails there.
    std::optional<int> millis = 0;
    if (text.size() == 23) millis = text[19] == '.' ? Digits(text, 20, 3) : std::nullopt;
    if (!hour || !minute || !second || !millis) return std::nullopt;
    return Compose(*year, *month, *day, *hour, *minute, *second, *millis);
}

std::optional<GameDateTime> StrToDateTimeDetail(std::string_view text) { return StrToDateTime(text); }

}  // namespace cf::GameDateTimeText
