#pragma once

#include <string>
#include <vector>

#include "game/frontend/localization/Language.h"
#include "game/frontend/localization/LanguageMap.h"
#include "game/frontend/localization/LanguageTextDictionary.h"

namespace cf {

// Which language tables exist and which language answers when the device's language has no
// usable table. Authored content (see LocalizationContent for the files); immutable once made,
// and every map it builds is a fresh parse of the table text.
class LocalizationConfig {
public:
    static constexpr const char* SUCCESS_LINE = "<color=green>Localization Config Succes Validation!</color>";

    LocalizationConfig(Language defaultLanguage, LanguageTextDictionary textAssets);

    Language DefaultLanguage() const { return _defaultLanguage; }
    const LanguageTextDictionary& TextAssets() const { return _textAssets; }

    // The texts of `language`: its table when it has one that parses, otherwise the default
    // language's, otherwise an empty map (every lookup then misses). A table that does not
    // parse is reported as a warning naming the file and why.
    LanguageMap GetMap(Language language) const;
    LanguageMap GetDefaultMap() const { return GetMap(_defaultLanguage); }
    // Whether `language` has a table of its own (which may still fail to parse).
    bool HasTable(Language language) const { return FindAsset(language) != nullptr; }

    // The authoring check: every key of the default table must be in every other table with a
    // non-empty text. Lines, in order: a missing default table and each table that does not
    // parse; the default table's empty texts; then per other language, in dictionary order, the
    // default keys it lacks or leaves empty (in the default table's order) and the keys it has
    // that the default table lacks. Writes nothing.
    std::vector<std::string> ValidationLines() const;
    // ValidationLines() written to the log (SUCCESS_LINE when there are none, otherwise each
    // line as an error); returns the lines.
    std::vector<std::string> Validate() const;

    // SUCCESS_LINE to the log when `lines` is empty, otherwise every line as an error.
    static void WriteReport(const std::vector<std::string>& lines);

private:
    const LanguageTextAsset* FindAsset(Language language) const;
    LanguageMap BuildMap(Language language, bool reportFallbacks) const;
    void ReportRejected(const LanguageTextAsset& asset, const std::string& error, Language language) const;

    Language _defaultLanguage;
    LanguageTextDictionary _textAssets;
};

}  // namespace cf
