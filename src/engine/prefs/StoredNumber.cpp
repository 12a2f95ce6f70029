/*
 * Turns stored reals and text into 32-bit integers, giving nullopt instead of rounding or
 * clamping.
 */
#include "engine/prefs/StoredNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace cf::StoredNumber {

std::optional<std::int32_t> IntegralInt32(double value) {
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    // Both bounds are exact as doubles, so the cast below cannot overflow: 2147483648.0 is
    // refused.
    if (value < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        value > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first == last) return std::nullopt;
    std::int32_t whole = 0;
    // For "7.0" this stops at the dot, so end != last and the real parse below decides.
    if (auto [end, error] = std::from_chars(first, last, whole); error == std::errc() && end == last) return whole;
    double real = 0.0;
    if (auto [end, error] = std::from_chars(first, last, real); error == std::errc() && end == last)
        return IntegralInt32(real);
    return std::nullopt;
}

}  // namespace cf::StoredNumber
