/*
 * Matches language codes exactly, so "EN" is refused; Check relies on Parse, which keeps the two
 * in agreement.
 */
#include "app/window/LanguageOption.h"

namespace cf {

std::optional<Language> LanguageOption::Parse(std::string_view code) {
    if (code == "zh") return Language::ChineseSimplified;
    if (code == "en") return Language::English;
    return std::nullopt;
}

std::string LanguageOption::Check(const std::string& code) {
    if (Parse(code)) return {};
    return "--lang must be one of " + std::string(CODES) + ", not '" + code + "'";
}

}  // namespace cf
