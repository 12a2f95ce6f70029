/*
 * Translates Language values to and from content names and device codes by scanning one constant
 * table. Content names must match exactly, while a code is first cut to its lower-case primary
 * subtag, so its region and letter case don't count.
 */
#include "game/frontend/localization/Language.h"

#include <array>
#include <cctype>
#include <string>

namespace cf {
namespace {

struct LanguageInfo {
    Language Value;
    std::string_view Name;
    std::string_view Code;
};

constexpr std::array<LanguageInfo, 3> LANGUAGES{{
    {Language::Unknown, "Unknown", ""},
    {Language::ChineseSimplified, "ChineseSimplified", "zh"},
    {Language::English, "English", "en"},
}};

// "zh-Hans-CN" -> "zh": the primary subtag, lower case.
std::string PrimaryTag(std::string_view code) {
    // Without a separator find_first_of gives npos, and substr then keeps the whole code.
    std::string tag(code.substr(0, code.find_first_of("-_")));
    for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tag;
}

}  // namespace

std::string_view LanguageName(Language language) {
    for (const LanguageInfo& info : LANGUAGES)
        if (info.Value == language) return info.Name;
    return "Unknown";
}

std::optional<Language> LanguageFromName(std::string_view name) {
    // Unknown is skipped, so content that names "Unknown" gets none instead of a language.
    for (const LanguageInfo& info : LANGUAGES)
        if (info.Value != Language::Unknown && info.Name == name) return info.Value;
    return std::nullopt;
}

Language LanguageFromCode(std::string_view code) {
    const std::string tag = PrimaryTag(code);
    for (const LanguageInfo& info : LANGUAGES)
        if (!info.Code.empty() && info.Code == tag) return info.Value;
    return Language::Unknown;
}

}  // namespace cf
