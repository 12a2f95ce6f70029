/*
 * Turns table texts into maps of texts by key and checks the tables against each other. GetMap and
 * ValidationLines both build their maps through BuildMap, which falls back to the default
 * language's table; only GetMap lets it log. ValidationLines collects its findings, WriteReport
 * logs a list, and Validate joins the two. No map is kept, so each call parses again.
 */
#include "game/frontend/localization/LocalizationConfig.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/frontend/localization/XMLLanguageParser.h"

namespace cf {
namespace {

std::string MissingKeyLine(const std::string& file, const std::string& key) {
    return "[" + file + "] doesn't contain a key " + key;
}

std::string EmptyTextLine(const std::string& file, const std::string& key) {
    return "[" + file + "] empty or null string in key " + key;
}

void AddEmptyTextLines(const std::string& file, const LanguageMap& map, std::vector<std::string>& lines) {
    for (const auto& [key, text] : map.Entries())
        if (text.empty()) lines.push_back(EmptyTextLine(file, key));
}

}  // namespace

LocalizationConfig::LocalizationConfig(Language defaultLanguage, LanguageTextDictionary textAssets)
    : _defaultLanguage(defaultLanguage), _textAssets(std::move(textAssets)) {}

LanguageMap LocalizationConfig::GetMap(Language language) const { return BuildMap(language, true); }

// A null result makes BuildMap move on without a warning; only a table that exists and is rejected
// gets reported.
const LanguageTextAsset* LocalizationConfig::FindAsset(Language language) const {
    for (const auto& [entryLanguage, asset] : _textAssets.Entries())
        if (entryLanguage == language) return &asset;
    return nullptr;
}

// The default language has nothing further to fall back to, so its message leaves that part out.
void LocalizationConfig::ReportRejected(const LanguageTextAsset& asset, const std::string& error, Language language) const {
    if (language == _defaultLanguage)
        Log::Warningf("[{}] is not a valid language table ({})", asset.Name, error);
    else
        Log::Warningf("[{}] is not a valid language table ({}); {} falls back to the default language {}", asset.Name, error,
                      LanguageName(language), LanguageName(_defaultLanguage));
}

// Tries at most two tables. With English as the default and ChineseSimplified asked for but not
// listed, the first round finds no asset, the second parses English, and if that fails as well the
// loop ends with an empty map.
LanguageMap LocalizationConfig::BuildMap(Language language, bool reportFallbacks) const {
    const XMLLanguageParser parser;
    Language current = language;
    for (;;) {
        if (const LanguageTextAsset* asset = FindAsset(current)) {
            LanguageParseResult parsed = parser.TryParse(asset->Text);
            if (parsed.Map) return std::move(*parsed.Map);
            if (reportFallbacks) ReportRejected(*asset, parsed.Error, current);
        }
        // This test ends the loop: without it a rejected default table would be parsed again
        // forever.
        if (current == _defaultLanguage) break;
        current = _defaultLanguage;
    }
    if (reportFallbacks)
        Log::Errorf("No valid language table for the default language {}: every text shows <NONE>", LanguageName(_defaultLanguage));
    return {};
}

std::vector<std::string> LocalizationConfig::ValidationLines() const {
    std::vector<std::string> lines;
    const XMLLanguageParser parser;
    const LanguageTextAsset* defaultAsset = FindAsset(_defaultLanguage);
    if (!defaultAsset) lines.push_back(fmt::format("The default language {} has no language table", LanguageName(_defaultLanguage)));
    // Parse errors are gathered here because the BuildMap calls below run silently.
    for (const auto& [language, asset] : _textAssets.Entries()) {
        LanguageParseResult parsed = parser.TryParse(asset.Text);
        if (!parsed.Map) lines.push_back("[" + asset.Name + "] is not a valid language table: " + parsed.Error);
    }

    // Empty when the default table is absent or rejected; the comparison by default keys then adds
    // no lines.
    const LanguageMap defaultMap = BuildMap(_defaultLanguage, false);
    if (defaultAsset) AddEmptyTextLines(defaultAsset->Name, defaultMap, lines);
    for (const auto& [language, asset] : _textAssets.Entries()) {
        if (language == _defaultLanguage) continue;
        // For a table that doesn't parse this is the default map, so no missing or extra keys are
        // listed on top of its parse error.
        const LanguageMap map = BuildMap(language, false);
        for (const std::string& key : defaultMap.Keys()) {
            const std::string* text = map.Find(key);
            if (!text)
                lines.push_back(MissingKeyLine(asset.Name, key));
            else if (text->empty())
                lines.push_back(EmptyTextLine(asset.Name, key));
        }
        // Against an unusable default table every key would count as extra; its own line says enough.
        if (defaultMap.Empty()) continue;
        // A default map with entries can only come from the default asset, so defaultAsset is not
        // null here.
        for (const auto& [key, text] : map.Entries())
            if (!defaultMap.Contains(key)) lines.push_back("[" + asset.Name + "] has a key that [" + defaultAsset->Name + "] doesn't contain: " + key);
    }
    return lines;
}

std::vector<std::string> LocalizationConfig::Validate() const {
    std::vector<std::string> lines = ValidationLines();
    WriteReport(lines);
    return lines;
}

// Static, so LocalizationContent::Validate can log its longer list, load problems included, in the
// same form.
void LocalizationConfig::WriteReport(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        Log::Info(SUCCESS_LINE);
        return;
    }
    for (const std::string& line : lines) Log::Error(line);
}

}  // namespace cf
