#pragma once

#include <map>
#include <optional>
#include <string_view>

namespace cf {

// The level index at which each level-locked skin is offered, from the skin sequence text
// ("1:2,2:6" = skin 1 at level index 2, skin 2 at 6). Immutable once made.
//
// Syntax: entries separated by ","; each entry is whole numbers joined by ":" (blanks and a sign
// allowed around each). Only entries of exactly two numbers count, skin id first. A part that is
// not a whole number, or a skin id named twice, makes the whole sequence empty.
class SkinLevelPurposesSequence {
public:
    static constexpr int NO_LEVEL = -1;

    explicit SkinLevelPurposesSequence(std::string_view text);

    // The map from skin id to level index, or none when the text breaks the syntax.
    static std::optional<std::map<int, int>> Parse(std::string_view text);

    // The level index of `skinId`, or NO_LEVEL when the sequence does not name it.
    int GetLevelForSkin(int skinId) const;
    const std::map<int, int>& Purposes() const { return _purposes; }

private:
    std::map<int, int> _purposes;
};

}  // namespace cf
