/*
 * Turns the text of a language table into a LanguageMap with pugixml, or into an error message.
 * TryParse loads the document, checks the root, then walks the root's children once and adds each
 * element's key and text to the map. The first problem ends the work, so a rejected table gives
 * one error and no partial map. Parse makes the same call and drops the error.
 */
#include "game/frontend/localization/XMLLanguageParser.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace cf {
namespace {

// The entry's text as a reader sees it: every text and CDATA piece below it, in order.
class TextContent : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        // Pieces are joined with nothing between them: a<b>c</b>d gives "acd".
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) _text += node.value();
        // Returning false would end the traversal at this node and cut the text short.
        return true;
    }
    std::string Take() { return std::move(_text); }

private:
    std::string _text;
};

struct Position {
    std::size_t Line = 1;
    std::size_t Column = 1;
};

// pugixml reports places as offsets into the text; authors look for lines and columns.
Position PositionOf(std::string_view text, std::ptrdiff_t offset) {
    const auto end = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size())));
    const std::string_view before = text.substr(0, end);
    Position position;
    position.Line += static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    position.Column = end - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return position;
}

std::size_t LineOf(std::string_view text, const pugi::xml_node& node) {
    return PositionOf(text, node.offset_debug()).Line;
}

LanguageParseResult Rejected(std::string error) { return {std::nullopt, std::move(error)}; }

LanguageParseResult MalformedXml(std::string_view text, const pugi::xml_parse_result& parsed) {
    const Position at = PositionOf(text, parsed.offset);
    return Rejected(fmt::format("line {}, column {}: malformed XML: {}", at.Line, at.Column, parsed.description()));
}

// pugixml accepts several top-level elements; XML allows one.
std::size_t TopLevelElementCount(const pugi::xml_document& document) {
    std::size_t count = 0;
    for (const pugi::xml_node& node : document.children())
        if (node.type() == pugi::node_element) ++count;
    return count;
}

}  // namespace

std::optional<LanguageMap> XMLLanguageParser::Parse(std::string_view rawText) const {
    return TryParse(rawText).Map;
}

LanguageParseResult XMLLanguageParser::TryParse(std::string_view rawText) const {
    pugi::xml_document document;
    // load_buffer parses its own copy, so rawText needs no terminator and stays unchanged for
    // turning offsets into lines.
    const pugi::xml_parse_result parsed = document.load_buffer(rawText.data(), rawText.size());
    if (!parsed) return MalformedXml(rawText, parsed);

    const pugi::xml_node root = document.document_element();
    if (ROOT_NAME != root.name())
        return Rejected(fmt::format("line {}: the root element must be <{}>, not <{}>", LineOf(rawText, root), ROOT_NAME, root.name()));
    if (TopLevelElementCount(document) > 1) return Rejected("more than one root element");

    LanguageMap map;
    std::unordered_map<std::string, std::size_t> lineOfKey;
    for (pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element) continue;
        const std::size_t line = LineOf(rawText, entry);
        // The attribute name is a literal, so data() ends in a null as pugixml needs.
        const pugi::xml_attribute key = entry.attribute(KEY_ATTRIBUTE.data());
        if (!key) return Rejected(fmt::format("line {}: the entry <{}> has no \"{}\" attribute", line, entry.name(), KEY_ATTRIBUTE));
        TextContent text;
        entry.traverse(text);
        if (!map.Add(key.value(), text.Take()))
            return Rejected(fmt::format("line {}: the key \"{}\" occurs twice (first on line {})", line, key.value(), lineOfKey[key.value()]));
        lineOfKey.emplace(key.value(), line);
    }
    return {std::move(map), {}};
}

}  // namespace cf
