/*
 * Splits markup into lines of coloured runs in one forward scan. Parse remembers where the pending
 * plain text starts and hands that text to the Builder before it applies a tag or line break, so
 * the text gets the colour and line in force before it. PlainText runs the same parser and drops
 * the tints, so both agree on what counts as markup.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace cf::RichText {
namespace {

constexpr std::string_view COLOR_OPEN = "<color=";
constexpr std::string_view COLOR_CLOSE = "</color>";
constexpr std::string_view LINE_BREAK = "<br>";

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    const char* first = hex.data() + 1;
    const char* last = hex.data() + hex.size();
    // Parsing stops at the first character that isn't a hex digit, so the check on end rejects
    // input read only in part, such as #12345G.
    const auto [end, error] = std::from_chars(first, last, value, 16);
    if (error != std::errc() || end != last) return std::nullopt;
    if (hex.size() == 7) return Color::FromHex(value);
    // #11223380 splits into the colour 0x112233 and the alpha 0x80.
    return Color::FromHex(value >> 8, static_cast<std::uint8_t>(value & 0xFF));
}

class Builder {
public:
    void Text(std::string_view text) {
        if (text.empty()) return;
        const std::optional<Color> tint = _colors.empty() ? std::nullopt : std::optional<Color>(_colors.back());
        RichTextLine& line = _lines.back();
        // Joins text of the same tint into one run, for example around a stray closing tag.
        if (!line.empty() && line.back().Tint == tint)
            line.back().Text += text;
        else
            line.push_back({std::string(text), tint});
    }
    void Break() { _lines.emplace_back(); }
    void PushColor(Color color) { _colors.push_back(color); }
    void PopColor() {
        if (!_colors.empty()) _colors.pop_back();
    }
    std::vector<RichTextLine> Take() { return std::move(_lines); }

private:
    // Holds one empty line from the start, so Text can rely on back() and empty markup parses to
    // one empty line. Break leaves the colours alone, so they carry over to the next line.
    std::vector<RichTextLine> _lines{1};
    std::vector<Color> _colors;
};

}  // namespace

std::vector<RichTextLine> Parse(std::string_view markup) {
    Builder builder;
    std::size_t plainStart = 0;
    std::size_t at = 0;
    auto flush = [&](std::size_t end) { builder.Text(markup.substr(plainStart, end - plainStart)); };
    while (at < markup.size()) {
        const std::string_view rest = markup.substr(at);
        if (rest.front() == '\n') {
            flush(at);
            builder.Break();
            plainStart = at = at + 1;
        } else if (rest.starts_with(LINE_BREAK)) {
            flush(at);
            builder.Break();
            plainStart = at = at + LINE_BREAK.size();
        } else if (rest.starts_with(COLOR_CLOSE)) {
            flush(at);
            builder.PopColor();
            plainStart = at = at + COLOR_CLOSE.size();
        } else if (rest.starts_with(COLOR_OPEN)) {
            const std::size_t close = rest.find('>');
            const std::optional<Color> color =
                close == std::string_view::npos
                    ? std::nullopt
                    : ParseHexColor(rest.substr(COLOR_OPEN.size(), close - COLOR_OPEN.size()));
            if (color) {
                flush(at);
                builder.PushColor(*color);
                plainStart = at = at + close + 1;
            } else {
                // Advances one character but leaves plainStart, so the rejected tag stays in the
                // pending text and a line break tag inside it is still found.
                ++at;
            }
        } else {
            ++at;
        }
    }
    flush(markup.size());
    return builder.Take();
}

std::string PlainText(std::string_view markup) {
    std::string text;
    bool first = true;
    for (const RichTextLine& line : Parse(markup)) {
        if (!first) text += '\n';
        first = false;
        for (const RichTextRun& run : line) text += run.Text;
    }
    return text;
}

}  // namespace cf::RichText
