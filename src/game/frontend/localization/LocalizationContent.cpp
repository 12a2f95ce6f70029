/*
 * Reads the localization config and the table files it names into a LocalizationConfig, collecting
 * problems as text lines. Load parses the config document and hands it to ConfigReader, which
 * takes the default language first and then each textAssets entry, reading its table from the
 * config's folder. Load and the reader share one problem list, so its lines follow reading order.
 * Validate appends the config's own validation lines and logs the whole report.
 */
#include "game/frontend/localization/LocalizationContent.h"

#include <optional>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/TextFile.h"
#include "engine/json/JsonFile.h"

namespace cf {
namespace {

using json = nlohmann::json;
using Pointer = json::json_pointer;

const std::string CONFIG_NAME = LocalizationContent::CONFIG_FILE;

// Written out by hand, so a new Language value has to be added here for the message to offer it.
// Unknown is left out because LanguageFromName refuses it.
std::string KnownLanguages() {
    return fmt::format("{} or {}", LanguageName(Language::ChineseSimplified), LanguageName(Language::English));
}

// Reads one config document; every problem names the config file and the JSON pointer.
class ConfigReader {
public:
    ConfigReader(std::filesystem::path tablesDir, std::vector<std::string>& problems)
        : _tablesDir(std::move(tablesDir)), _problems(problems) {}

    LocalizationConfig Read(const json& document) {
        if (!document.is_object()) {
            Problem(Pointer(), "must be an object with \"defaultLanguage\" and \"textAssets\"");
            return LocalizationConfig(LocalizationContent::FALLBACK_DEFAULT_LANGUAGE, {});
        }
        // Has its own statement because C++ doesn't fix the order in which arguments are
        // evaluated; this way a default language problem is listed before those of the tables.
        const Language defaultLanguage = DefaultLanguage(document);
        return LocalizationConfig(defaultLanguage, TextAssets(document));
    }

private:
    void Problem(const Pointer& at, const std::string& what) { _problems.push_back(JsonFile::Problem(CONFIG_NAME, at, what)); }

    static bool Has(const LanguageTextDictionary& assets, Language language) {
        for (const auto& entry : assets.Entries())
            if (entry.first == language) return true;
        return false;
    }

    std::optional<Language> LanguageAt(const json& value, const Pointer& at) {
        // The type is checked first because get<std::string>() throws on any other JSON type.
        if (value.is_string())
            if (auto language = LanguageFromName(value.get<std::string>())) return language;
        Problem(at, "must be a language name: " + KnownLanguages());
        return std::nullopt;
    }

    Language DefaultLanguage(const json& document) {
        const Pointer at("/defaultLanguage");
        const auto found = document.find("defaultLanguage");
        // A missing member is passed on as a JSON null, which LanguageAt rejects like any other
        // non-string, so one message covers both cases.
        std::optional<Language> language = LanguageAt(found == document.end() ? json() : *found, at);
        return language.value_or(LocalizationContent::FALLBACK_DEFAULT_LANGUAGE);
    }

    LanguageTextDictionary TextAssets(const json& document) {
        LanguageTextDictionary assets;
        const Pointer at("/textAssets");
        const auto found = document.find("textAssets");
        if (found == document.end() || !found->is_array()) {
            Problem(at, "must be a list of {\"language\", \"file\"} entries");
            return assets;
        }
        // The index becomes part of the pointer: a problem in the second entry is reported under
        // /textAssets/1.
        for (std::size_t i = 0; i < found->size(); ++i) AddEntry((*found)[i], at / i, assets);
        return assets;
    }

    void AddEntry(const json& entry, const Pointer& at, LanguageTextDictionary& assets) {
        if (!entry.is_object()) {
            Problem(at, "must be an object with \"language\" and \"file\"");
            return;
        }
        // value() throws on anything but an object, so the check above must come first. A missing
        // member gives null and fails the type checks.
        std::optional<Language> language = LanguageAt(entry.value("language", json()), at / "language");
        const json file = entry.value("file", json());
        if (!file.is_string() || file.get<std::string>().empty()) {
            Problem(at / "file", "must be the name of a table file beside the config");
            return;
        }
        // LanguageAt has already recorded this problem. Leaving only now lets an entry with a bad
        // language and a bad file report both.
        if (!language) return;
        // The first table read for a language wins. An entry whose file couldn't be read was never
        // added, so a later entry for the same language is still accepted.
        if (Has(assets, *language)) {
            Problem(at / "language", fmt::format("{} already has a table", LanguageName(*language)));
            return;
        }
        if (std::optional<LanguageTextAsset> asset = ReadTable(file.get<std::string>(), at / "file")) assets.Set(*language, std::move(*asset));
    }

    std::optional<LanguageTextAsset> ReadTable(const std::string& fileName, const Pointer& namedAt) {
        TextFileRead file = ReadTextFile(_tablesDir / fileName);
        if (!file.Text) {
            // Names the table relative to the content folder: "zh.xml" is shown as
            // "localization/zh.xml", with forward slashes on every platform.
            const std::string shownName = (std::filesystem::path(CONFIG_NAME).parent_path() / fileName).generic_string();
            _problems.push_back(JsonFile::Problem(shownName, file.Error + " (named by " + CONFIG_NAME + " at " +
                                                                 namedAt.to_string() + ")"));
            return std::nullopt;
        }
        return LanguageTextAsset{fileName, std::move(*file.Text)};
    }

    std::filesystem::path _tablesDir;
    // Held by reference, so the list must outlive the reader; in Load it is load.Problems.
    std::vector<std::string>& _problems;
};

}  // namespace

LocalizationContentLoad LocalizationContent::Load(const std::filesystem::path& contentDir) {
    // Starts from a config without tables, so both early returns below still hand back a usable
    // value.
    LocalizationContentLoad load{LocalizationConfig(FALLBACK_DEFAULT_LANGUAGE, {}), {}};
    const std::filesystem::path configPath = contentDir / CONFIG_FILE;
    TextFileRead file = ReadTextFile(configPath);
    if (!file.Text) {
        load.Problems.push_back(JsonFile::Problem(CONFIG_NAME, file.Error));
        return load;
    }
    JsonLoadResult document = JsonFile::Parse(*file.Text, CONFIG_NAME);
    if (!document) {
        load.Problems.push_back(document.Error);
        return load;
    }
    ConfigReader reader(configPath.parent_path(), load.Problems);
    load.Config = reader.Read(*document.Document);
    return load;
}

std::vector<std::string> LocalizationContent::Validate(const std::filesystem::path& contentDir) {
    return Validate(Load(contentDir));
}

std::vector<std::string> LocalizationContent::Validate(const LocalizationContentLoad& load) {
    std::vector<std::string> problems = load.Problems;
    // The loop keeps the temporary list alive, so its lines can be moved out.
    for (std::string& line : load.Config.ValidationLines()) problems.push_back(std::move(line));
    LocalizationConfig::WriteReport(problems);
    return problems;
}

}  // namespace cf
