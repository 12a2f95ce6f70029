#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/frontend/localization/LanguageMap.h"

namespace cf {

// What reading one language table gave: the map, or why there is none.
struct LanguageParseResult {
    std::optional<LanguageMap> Map;
    // When there is no map: where and what, e.g. "line 7: the key \"level\" occurs twice".
    std::string Error;
};

// Reads a language table: XML whose root element is "Language" and whose child elements are
// the entries, each with a "key" attribute and its text as content (the text of nested
// elements included). The entries' element names are not looked at. A table is taken whole or
// not at all: malformed XML, another root, an entry without a key or a repeated key rejects
// it. Holds no state.
class XMLLanguageParser {
public:
    static constexpr std::string_view ROOT_NAME = "Language";
    static constexpr std::string_view KEY_ATTRIBUTE = "key";

    // The map, or none when `rawText` is not a valid table.
    std::optional<LanguageMap> Parse(std::string_view rawText) const;
    // The same, saying why when the table is rejected.
    LanguageParseResult TryParse(std::string_view rawText) const;
};

}  // namespace cf
