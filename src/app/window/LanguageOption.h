#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/frontend/localization/Language.h"

namespace cf {

// The command line's --lang: "zh" or "en".
class LanguageOption {
public:
    LanguageOption() = delete;

    static constexpr const char* CODES = "zh|en";

    // The language of a --lang value; none for any other text.
    static std::optional<Language> Parse(std::string_view code);
    // CLI11's check: empty when the value is good, else the message to show.
    static std::string Check(const std::string& code);
    // The run's language override: none for an empty value, so the device's language is used.
    static std::optional<Language> Override(std::string_view code) { return code.empty() ? std::nullopt : Parse(code); }
};

}  // namespace cf
