#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace cf {

// A date and time as a clock face shows it, without a time zone (the network time in UTC+8, or
// the device's local time), to the millisecond. Counted from 1970-01-01 00:00 of that face.
using GameDateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

namespace GameDateTimeText {

// The earliest date the game stores or reads: 0001-01-01 00:00.
GameDateTime Earliest();

// Parses an RFC 1123 date exactly, "Mon, 15 Jan 2024 10:30:00 GMT": English day and month
// names, two-digit day, four-digit year, the day name matching the date, nothing before or
// after. False, leaving `gmtTime` alone, for anything else.
bool GMTStrParse(std::string_view gmtStr, GameDateTime& gmtTime);

// "2024-01-31".
std::string DateTimeToStr(GameDateTime dateTime);
// "2024-01-31 08:05:09.042".
std::string DateTimeDetailToStr(GameDateTime dateTime);
// Reads either form back ("2024-01-31", "2024-01-31 08:05:09" with or without ".fff"); none for
// any other text or an impossible date.
std::optional<GameDateTime> StrToDateTime(std::string_view text);
std::optional<GameDateTime> StrToDateTimeDetail(std::string_view text);

}  // namespace GameDateTimeText
}  // namespace cf
