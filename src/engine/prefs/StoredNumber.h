#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cf::StoredNumber {

// The 32-bit integer that a stored real stands for: only a finite, whole value in range.
std::optional<std::int32_t> IntegralInt32(double value);

// The 32-bit integer that a stored text stands for: the whole text is a decimal integer
// ("7", "-3") or a whole real ("7.0", "7e0") in range. Nothing else, not even surrounding
// spaces, is read.
std::optional<std::int32_t> ParseInt32(std::string_view text);

}  // namespace cf::StoredNumber
