#include "game/flow/EnemyCustomerExtensions.h"

#include <charconv>
#include <cmath>

namespace cf::EnemyCustomerExtensions {

namespace {

// The blanks a number may have around it.
constexpr std::string_view BLANKS = " \t\n\v\f\r";

// One list element as a number: blanks around it, an optional sign, digits with an optional "."
// fraction and exponent.
std::optional<float> ParseElement(std::string_view element) {
    const auto first = element.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view text = element.substr(first, element.find_last_not_of(BLANKS) - first + 1);
    // from_chars reads a "-" but no "+", so a "+" is taken off here, and only before a digit.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars also reads "inf" and "nan", which are no chances.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::vector<float>> SplitFloats(std::string_view text) {
    std::vector<float> values;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        const std::optional<float> value = ParseElement(text.substr(start, comma - start));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (comma == std::string_view::npos) return values;
        start = comma + 1;
    }
}

}  // namespace cf::EnemyCustomerExtensions
