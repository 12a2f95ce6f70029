#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace cf {

// A moment in UTC to the second, as stored date-times are kept.
using UtcTime = std::chrono::sys_seconds;

// The universal sortable date-time text "yyyy-MM-dd HH:mm:ssZ" ("2024-03-05 07:08:09Z"), the
// same on every locale. The time is written as it is, without conversion; stored times are UTC.
namespace UniversalSortableTime {

// Nothing for a year outside 1..9999, which has no four-digit form.
std::optional<std::string> Format(UtcTime time);

// Exactly that pattern: 20 characters, no spaces around, a real calendar date and a time of
// day (seconds 0..59). Anything else gives nothing.
std::optional<UtcTime> Parse(std::string_view text);

}  // namespace UniversalSortableTime
}  // namespace cf
