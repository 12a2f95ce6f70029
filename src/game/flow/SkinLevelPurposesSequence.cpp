/*
 * Parses the text into a map once, in the constructor, and answers lookups from that map. Parse
 * cuts the text into entries and the entries into parts with Split, and reads the parts with
 * ParseWhole. When Parse gives none, the constructor stores an empty map, so lookups then give
 * NO_LEVEL.
 */
#include "game/flow/SkinLevelPurposesSequence.h"

#include <charconv>
#include <vector>

namespace cf {

namespace {

constexpr std::string_view BLANKS = " \t\n\v\f\r";

// Empty parts are kept: "1:2," gives "1:2" and "", and an empty text gives one empty part, which
// ParseWhole refuses.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A decimal whole number in 32 bits with blanks around it and an optional sign.
std::optional<int> ParseWhole(std::string_view part) {
    const auto first = part.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view text = part.substr(first, part.find_last_not_of(BLANKS) - first + 1);
    // from_chars reads a "-" but no "+", so a "+" is taken off here, and only before a digit.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // "+-5" is refused here, because from_chars would read the rest as -5.
        if (text.starts_with('-')) return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading must reach the very end, so "12a" fails; a number too large for int fails by its
    // error code.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

SkinLevelPurposesSequence::SkinLevelPurposesSequence(std::string_view text)
    : _purposes(Parse(text).value_or(std::map<int, int>{})) {}

std::optional<std::map<int, int>> SkinLevelPurposesSequence::Parse(std::string_view text) {
    std::map<int, int> purposes;
    for (std::string_view entry : Split(text, ',')) {
        std::vector<int> numbers;
        for (std::string_view part : Split(entry, ':')) {
            const std::optional<int> number = ParseWhole(part);
            if (!number) return std::nullopt;
            numbers.push_back(*number);
        }
        // "7" or "1:2:3" is passed over, but only after its parts have been read as numbers.
        if (numbers.size() != 2) continue;
        if (!purposes.emplace(numbers[0], numbers[1]).second) return std::nullopt;
    }
    return purposes;
}

int SkinLevelPurposesSequence::GetLevelForSkin(int skinId) const {
    const auto it = _purposes.find(skinId);
    return it == _purposes.end() ? NO_LEVEL : it->second;
}

}  // namespace cf
