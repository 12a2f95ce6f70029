/*
 * Builds the enemy tuning from JSON given as a file or as text; both ways meet in FromJson. The
 * result starts from the defaults of EnemyTuning, and a field is replaced only when its new value
 * passes the checks. A faulty document therefore still yields a complete tuning beside its list of
 * problems, and a bad section does not keep the later ones from being read.
 */
#include "game/ai/EnemyTuningLoader.h"

#include "game/ai/EnemyContentReader.h"
#include "game/flow/EnemyCustomerExtensions.h"

namespace cf {

namespace {

// The chance and the list are handled separately, so a bad chance does not keep a good list from
// being stored. `out` comes in with its defaults and keeps them for whatever fails.
void ReadChance(EnemyContentReader& reader, const nlohmann::json& section, const JsonPointer& at, EnemyChanceTuning& out) {
    reader.ReadChance(section, "defaultChance", out.DefaultValue, at);
    std::string testValues;
    if (!reader.Read(section, "testValues", testValues, at, false)) return;
    // An unusable list would silently fall back to the default; say so while authoring.
    if (!testValues.empty() && !EnemyCustomerExtensions::SplitFloats(testValues))
        reader.Problem(at / "testValues", "must be numbers separated by \",\" (\"0.2,0.5\") or empty");
    else
        out.TestValues = std::move(testValues);
}

// A missing section leaves the whole reaction at its defaults, while a bad field inside one costs
// only that field. A dodge with a chance of 0.4 and a bad delay ends up with 0.4 and the default
// wait of 0.3 to 0.8 seconds.
void ReadReaction(EnemyContentReader& reader, const nlohmann::json& document, std::string_view key,
                  EnemyReactionTuning& out) {
    const JsonPointer at = JsonPointer() / std::string(key);
    const auto section = document.find(key);
    if (section == document.end()) {
        reader.Problem(at, "is missing");
        return;
    }
    if (!reader.IsObject(*section, at)) return;
    reader.CheckKnown(*section, at, {"defaultChance", "testValues", "delay"});
    ReadChance(reader, *section, at, out.Chance);
    reader.ReadSeconds(*section, "delay", out.Delay, at);
}

void ReadStopAttack(EnemyContentReader& reader, const nlohmann::json& document, EnemyChanceTuning& out) {
    const JsonPointer at = JsonPointer() / "stopAttack";
    const auto section = document.find("stopAttack");
    if (section == document.end()) {
        reader.Problem(at, "is missing");
        return;
    }
    if (!reader.IsObject(*section, at)) return;
    // This chance has no wait of its own, so "delay" is not among its keys.
    reader.CheckKnown(*section, at, {"defaultChance", "testValues"});
    ReadChance(reader, *section, at, out);
}

}  // namespace

// A file that cannot be loaded gives the defaults with the load error as the one problem.
EnemyTuningLoad EnemyTuningLoader::Load(const std::filesystem::path& path) {
    JsonLoadResult loaded = JsonFile::Load(path);
    if (!loaded) return {EnemyTuning{}, {loaded.Error}};
    return FromJson(*loaded.Document, path.string());
}

EnemyTuningLoad EnemyTuningLoader::Parse(std::string_view text, std::string_view name) {
    JsonLoadResult parsed = JsonFile::Parse(text, name);
    if (!parsed) return {EnemyTuning{}, {parsed.Error}};
    return FromJson(*parsed.Document, name);
}

EnemyTuningLoad EnemyTuningLoader::FromJson(const nlohmann::json& document, std::string_view name) {
    EnemyTuningLoad result;
    EnemyContentReader reader(name, result.Problems);
    if (!reader.IsObject(document, JsonPointer())) return result;
    reader.CheckKnown(document, JsonPointer(),
                      {"counterAttack", "dodge", "defend", "stopAttack", "skipLevelsForDifficulty"});
    EnemyTuning& tuning = result.Tuning;
    ReadReaction(reader, document, "counterAttack", tuning.CounterAttack);
    ReadReaction(reader, document, "dodge", tuning.Dodge);
    ReadReaction(reader, document, "defend", tuning.Defend);
    ReadStopAttack(reader, document, tuning.StopAttack);
    // Read into a local first, so a negative number is reported without replacing the default of
    // 3; 0 is accepted.
    int skip = 0;
    if (reader.Read(document, "skipLevelsForDifficulty", skip, JsonPointer())) {
        if (skip < 0)
            reader.Problem(JsonPointer() / "skipLevelsForDifficulty", "must be 0 or more");
        else
            tuning.SkipLevelsForDifficulty = skip;
    }
    return result;
}

}  // namespace cf
