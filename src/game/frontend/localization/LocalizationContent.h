#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/frontend/localization/LocalizationConfig.h"

namespace cf {

// A configuration read from the content folder, and what was wrong with it.
struct LocalizationContentLoad {
    LocalizationConfig Config;
    // "<file>: <JSON pointer>: <what>" or "<file>: <what>", files named relative to the
    // content folder; empty when everything was read.
    std::vector<std::string> Problems;
};

// The localization content: localization/config.json in the content folder names the default
// language and, in order, each language's table file beside it:
//   {"defaultLanguage": "ChineseSimplified",
//    "textAssets": [{"language": "ChineseSimplified", "file": "zh.xml"}, ...]}
class LocalizationContent {
public:
    static constexpr const char* CONFIG_FILE = "localization/config.json";
    static constexpr Language FALLBACK_DEFAULT_LANGUAGE = Language::ChineseSimplified;

    // Reads the configuration and its tables. A bad entry is left out and the rest is still
    // read; a table file that can't be read leaves its language without a table (it then uses
    // the default language); an unusable config gives a config without tables, whose texts all
    // show "<NONE>". Table texts are not checked here (see Validate).
    static LocalizationContentLoad Load(const std::filesystem::path& contentDir);

    // The localization part of the content check: Load's problems followed by the config's
    // validation lines. Writes the report to the log (LocalizationConfig::WriteReport: the
    // success line, or every problem as an error) and returns the problems, empty when the
    // content is sound.
    static std::vector<std::string> Validate(const std::filesystem::path& contentDir);
    // The same for a configuration already read.
    static std::vector<std::string> Validate(const LocalizationContentLoad& load);
};

}  // namespace cf
