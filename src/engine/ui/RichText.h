#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Color.h"

namespace cf {

// One stretch of a rich text line drawn in one colour; none: the label's own colour.
struct RichTextRun {
    std::string Text;
    std::optional<Color> Tint;

    friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

using RichTextLine = std::vector<RichTextRun>;

// The small markup of the game's instruction texts: "<color=#RRGGBB>" (or "#RRGGBBAA") up to
// "</color>" colours its stretch, "<br>" and a line feed break the line. Colours nest; a stray
// "</color>" is ignored. Anything else that looks like a tag, a malformed colour included, is
// plain text, so a translator's typo shows instead of vanishing.
namespace RichText {

std::vector<RichTextLine> Parse(std::string_view markup);
// The text without its markup, lines joined by line feeds.
std::string PlainText(std::string_view markup);

}  // namespace RichText
}  // namespace cf
