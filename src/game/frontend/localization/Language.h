#pragma once

#include <optional>
#include <string_view>

namespace cf {

// The languages the game knows, in the way the device reports them. Only some of them have a
// text table; the others are answered by the configuration's default language.
enum class Language {
    Unknown,            // a device language the game has no name for
    ChineseSimplified,  // "zh"
    English,            // "en"
};

// The name written in content files: "ChineseSimplified", "English", "Unknown".
std::string_view LanguageName(Language language);
// The language of a content name, or none for a name the game does not know.
std::optional<Language> LanguageFromName(std::string_view name);

// The language of a device or command-line code: "zh", "en", also with a region ("zh-CN",
// "en_US") and in any letter case. Unknown for any other code, and for the empty code.
Language LanguageFromCode(std::string_view code);

}  // namespace cf
