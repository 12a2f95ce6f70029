/*
 * Builds language tables and configs in memory for the localization tests, so that no files are
 * needed. Table writes the XML text, Config files each text under its language, and TwoLanguages
 * joins both into the usual Chinese and English pair.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/frontend/localization/LocalizationConfig.h"

namespace cf::testing {

// A language table of plain entries, in order.
inline std::string Table(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string xml = "<Language>\n";
    for (const auto& [key, text] : entries) xml += "  <Text key=\"" + key + "\">" + text + "</Text>\n";
    return xml + "</Language>\n";
}

struct TableFile {
    Language For;
    std::string Name;
    std::string Text;
};

inline LocalizationConfig Config(Language defaultLanguage, const std::vector<TableFile>& tables) {
    LanguageTextDictionary assets;
    for (const TableFile& table : tables) assets.Set(table.For, {table.Name, table.Text});
    return LocalizationConfig(defaultLanguage, std::move(assets));
}

inline const std::string ZH_TABLE = Table({{"settings_title", "设置"}, {"level", "关卡"}, {"only_zh", "仅中文"}});
inline const std::string EN_TABLE = Table({{"settings_title", "Settings"}, {"level", "Level"}});
// The Text element is never closed, which makes the XML malformed.
inline const std::string BROKEN_TABLE = "<Language><Text key=\"level\">Level</Language>";

// Chinese Simplified by default, with an English table that lacks "only_zh".
inline LocalizationConfig TwoLanguages(const std::string& english = EN_TABLE) {
    return Config(Language::ChineseSimplified,
                  {{Language::ChineseSimplified, "zh.xml", ZH_TABLE}, {Language::English, "en.xml", english}});
}

}  // namespace cf::testing
