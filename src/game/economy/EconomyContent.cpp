/*
 * Turns the economy's JSON document into settings, together with a list of problems. Load and
 * Parse differ only in where the text comes from; both go through FromResult to FromJson, which
 * hands the sections to the readers above it. One JsonContentReader is passed through them and
 * gathers the problems, with a JSON pointer to the place. Values are read into locals, checked and
 * only then stored, so a rejected value leaves the setting as it was and reading goes on with the
 * next one. The result therefore carries usable settings even when problems were found, and the
 * caller has to look at the list.
 */
#include "game/economy/EconomyContent.h"

#include <functional>

#include <fmt/format.h>

#include "engine/json/JsonFile.h"
#include "game/map/presentation/ColorsContentLoader.h"
#include "engine/json/JsonContentReader.h"

namespace cf {
namespace {

using json = nlohmann::json;

// A number of `object` that must be above `minimum` (or at least it, with `inclusive`); a bad
// one is reported and `out` keeps its value.
template <class T>
void Bounded(JsonContentReader& reader, const json& object, const JsonPointer& at, std::string_view name, T& out,
             double minimum, bool inclusive) {
    // Reading into a copy keeps an out-of-range number from reaching `out`.
    T value = out;
    if (!reader.Read(object, name, value, at, false)) return;
    // With a minimum of 0, a value of 0 passes when `inclusive` is set and is otherwise reported
    // as "must be above 0".
    if (inclusive ? value < minimum : value <= minimum) {
        reader.Problem(at / std::string(name), fmt::format("must be {} {}", inclusive ? "at least" : "above", minimum));
        return;
    }
    out = value;
}

// The object `name` of `parent` (at `parentAt`), when there is one.
void Section(JsonContentReader& reader, const json& parent, const std::string& name, const JsonPointer& parentAt,
             const std::function<void(const json&, const JsonPointer&)>& read) {
    // An explicit null counts as a missing section: neither is a problem, and the settings keep
    // their values.
    const auto found = parent.find(name);
    if (found == parent.end() || found->is_null()) return;
    // The pointer grows with the nesting, so a problem in a nested section names its full place,
    // such as /loot/chest/shakeCount.
    const JsonPointer at = parentAt / name;
    // The callback runs before Section returns, which is why the callers' lambdas can capture
    // locals by reference.
    if (reader.IsObject(*found, at)) read(*found, at);
}

// For sections at the top of the document, where the parent's pointer is the empty one.
void Section(JsonContentReader& reader, const json& document, const std::string& name,
             const std::function<void(const json&, const JsonPointer&)>& read) {
    Section(reader, document, name, JsonPointer(), read);
}

// The list is taken whole or not at all. For [2, 0, 3] the problem points at
// /rewardBar/multipliers/1 and the previous list stays, because dropping just the bad entry would
// shift the others.
void ReadMultipliers(JsonContentReader& reader, const json& section, const JsonPointer& at, std::vector<int>& out) {
    std::vector<int> multipliers;
    if (!reader.Read(section, "multipliers", multipliers, at, false)) return;
    if (multipliers.empty()) {
        reader.Problem(at / "multipliers", "must list at least one multiplier");
        return;
    }
    for (std::size_t i = 0; i < multipliers.size(); ++i) {
        if (multipliers[i] < 1) {
            reader.Problem(at / "multipliers" / i, "must be at least 1");
            return;
        }
    }
    out = std::move(multipliers);
}

// As with the multipliers, one bad key rejects the whole curve, and only the first bad key is
// reported.
void ReadCurve(JsonContentReader& reader, const json& section, const JsonPointer& at, LoadingCurve& out) {
    const auto found = section.find("moveCurve");
    if (found == section.end() || found->is_null()) return;
    const JsonPointer where = at / "moveCurve";
    if (!found->is_array()) {
        reader.Problem(where, "must be a list of [phase, place] keys");
        return;
    }
    std::vector<glm::vec2> keys;
    for (std::size_t i = 0; i < found->size(); ++i) {
        const json& key = (*found)[i];
        // The order matters: the size is checked before key[0] and key[1] are touched, and their
        // types before get<float>() converts them.
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
            reader.Problem(where / i, "must be a [phase, place] pair of numbers");
            return;
        }
        // x is the phase and y the place. Only the place has a range to keep here; phases are
        // judged together by AreValid below.
        const glm::vec2 point(key[0].get<float>(), key[1].get<float>());
        // The pointer lives on the scale: a place outside 0..1 would point past its ends.
        if (point.y < 0.0f || point.y > 1.0f) {
            // The final 1 selects the second number of the pair: a place of 1.2 in the key [0.5,
            // 1.2] at index 1 is reported at /rewardBar/moveCurve/1/1.
            reader.Problem(where / i / 1, "must be from 0 to 1");
            return;
        }
        keys.push_back(point);
    }
    // Checked once the list is complete, since the order of phases and the number of keys concern
    // the list as a whole. The curve is built only from keys that passed.
    if (!LoadingCurve::AreValid(keys)) {
        reader.Problem(where, "must have at least two keys with phases strictly increasing");
        return;
    }
    out = LoadingCurve(std::move(keys));
}

void ReadRewardBar(JsonContentReader& reader, const json& section, const JsonPointer& at, RewardBarSettings& out) {
    // This list has to match the keys read below it. A new setting needs its name here as well as
    // its own read, and the same goes for the other sections.
    reader.CheckKnown(section, at, {"multipliers", "moveDuration", "moveCurve"});
    ReadMultipliers(reader, section, at, out.Multipliers);
    Bounded(reader, section, at, "moveDuration", out.MoveDuration, 0.0, false);
    ReadCurve(reader, section, at, out.MoveCurve);
}

// A radius of 0 is accepted, but the factor must be above 0: the spreader describes it as a speed
// in canvas heights per second.
void ReadCoinsSpreader(JsonContentReader& reader, const json& section, const JsonPointer& at, CoinsSpreaderSettings& out) {
    reader.CheckKnown(section, at, {"spreadRadius", "moveDurationFactor"});
    Bounded(reader, section, at, "spreadRadius", out.SpreadRadius, 0.0, true);
    Bounded(reader, section, at, "moveDurationFactor", out.MoveDurationFactor, 0.0, false);
}

// Returns a picture in any case. Its two fields are checked separately, so a bad colour still lets
// a good region count through, and a rejected field keeps the default of WinscreenMapData.
WinscreenMapData ReadMapPicture(JsonContentReader& reader, const json& entry, const JsonPointer& at) {
    WinscreenMapData picture;
    if (!reader.IsObject(entry, at)) return picture;
    reader.CheckKnown(entry, at, {"background", "map"});
    std::string background;
    if (reader.Read(entry, "background", background, at, true)) {
        if (const auto color = ColorsContentLoader::ParseColor(background))
            picture.Background = *color;
        else
            reader.Problem(at / "background", "must be a colour written #RRGGBB or #RRGGBBAA");
    }
    int map = picture.Map;
    if (reader.Read(entry, "map", map, at, true)) {
        // Both ends are allowed: 0 is an island with no region taken, REGIONS the largest count.
        if (map < 0 || map > WinscreenMapData::REGIONS)
            reader.Problem(at / "map",
                           fmt::format("must be a count of regions from 0 to {}", WinscreenMapData::REGIONS));
        else
            picture.Map = map;
    }
    return picture;
}

void ReadWinscreenMap(JsonContentReader& reader, const json& document, std::vector<WinscreenMapData>& out) {
    const auto found = document.find("winscreenMap");
    if (found == document.end() || found->is_null()) return;
    const JsonPointer at = JsonPointer() / "winscreenMap";
    // An empty list is refused as well, so the file can't leave the win screen without a picture.
    if (!found->is_array() || found->empty()) {
        reader.Problem(at, "must be a list of at least one map picture");
        return;
    }
    std::vector<WinscreenMapData> pictures;
    // Unlike the multipliers, a bad entry doesn't reject the list. It stays in its place with
    // defaults, so the pictures after it keep their positions.
    for (std::size_t i = 0; i < found->size(); ++i) pictures.push_back(ReadMapPicture(reader, (*found)[i], at / i));
    // The file's pictures replace the previous list; they are not added to it.
    out = std::move(pictures);
}

// Three numbers; a bad list is reported and `out` keeps its value.
void ReadVector(JsonContentReader& reader, const json& object, const JsonPointer& at, std::string_view name,
                glm::vec3& out, float minimum) {
    std::vector<float> numbers;
    if (!reader.Read(object, name, numbers, at, false)) return;
    if (numbers.size() != 3) {
        reader.Problem(at / std::string(name), "must be an array of 3 numbers");
        return;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        // Written as a negated comparison so that a NaN, which fails any comparison, would be
        // reported too.
        if (!(numbers[i] >= minimum)) {
            reader.Problem(at / std::string(name) / i, fmt::format("must be at least {}", minimum));
            return;
        }
    }
    out = {numbers[0], numbers[1], numbers[2]};
}

// The chest, pouch and coin are optional sections inside this one. They are looked up in `section`
// and extend `at`, so leaving one out keeps its look unchanged.
void ReadLoot(JsonContentReader& reader, const json& section, const JsonPointer& at, LootSettings& out) {
    reader.CheckKnown(section, at, {"minReward", "chest", "pouch", "coin"});
    Bounded(reader, section, at, "minReward", out.MinReward, 0.0, true);
    Section(reader, section, "chest", at, [&](const json& j, const JsonPointer& where) {
        reader.CheckKnown(j, where, {"jumpPower", "shakeStrength", "shakeCount"});
        Bounded(reader, j, where, "jumpPower", out.ChestLook.JumpPower, 0.0, true);
        ReadVector(reader, j, where, "shakeStrength", out.ChestLook.ShakeStrength, 0.0f);
        // At least one shake is required, while the strengths and jump powers may be 0.
        Bounded(reader, j, where, "shakeCount", out.ChestLook.ShakeCount, 1.0, true);
    });
    Section(reader, section, "pouch", at, [&](const json& j, const JsonPointer& where) {
        reader.CheckKnown(j, where, {"jumpPower", "compressedScale", "uncompressedScale"});
        Bounded(reader, j, where, "jumpPower", out.PouchLook.JumpPower, 0.0, true);
        ReadVector(reader, j, where, "compressedScale", out.PouchLook.CompressedScale, 0.0f);
        ReadVector(reader, j, where, "uncompressedScale", out.PouchLook.UncompressedScale, 0.0f);
    });
    Section(reader, section, "coin", at, [&](const json& j, const JsonPointer& where) {
        reader.CheckKnown(j, where, {"scale"});
        Bounded(reader, j, where, "scale", out.CoinLook.Scale, 0.0, true);
    });
}

void ReadProductId(JsonContentReader& reader, const json& section, const JsonPointer& at, std::string_view name,
                   std::string& out) {
    std::string id;
    if (!reader.Read(section, name, id, at, false)) return;
    // A space, tab or line break anywhere rejects the id, including one left at either end by a
    // careless paste; nothing is trimmed.
    if (id.empty() || id.size() > 128 || id.find_first_of(" \t\r\n") != std::string::npos) {
        reader.Problem(at / std::string(name), "must be a product id: 1 to 128 characters, no spaces");
        return;
    }
    out = std::move(id);
}

void ReadNoAds(JsonContentReader& reader, const json& section, const JsonPointer& at, NoAdsSettings& out) {
    reader.CheckKnown(section, at, {"androidProductId", "appleProductId", "menuButtonFromLevel"});
    ReadProductId(reader, section, at, "androidProductId", out.Product.AndroidProductId);
    ReadProductId(reader, section, at, "appleProductId", out.Product.AppleProductId);
    int level = out.MenuButtonFromLevel;
    // Returning early here skips nothing else because this is the last key. A setting added below
    // it would be missed whenever this one is absent or bad.
    if (!reader.Read(section, "menuButtonFromLevel", level, at, false)) return;
    // Checked by hand because Bounded knows only a lower limit. Both 0 and MAX_LEVEL are allowed.
    if (level < 0 || level > NoAdsSettings::MAX_LEVEL) {
        reader.Problem(at / "menuButtonFromLevel",
                       fmt::format("must be a level index from 0 to {}", NoAdsSettings::MAX_LEVEL));
        return;
    }
    out.MenuButtonFromLevel = level;
}

// A document that couldn't be read gives default settings and a single problem, the parser's
// error. Document is dereferenced only after the result has tested true.
EconomyContentLoad FromResult(const JsonLoadResult& parsed, std::string_view name) {
    if (parsed) return EconomyContent::FromJson(*parsed.Document, name);
    EconomyContentLoad load;
    load.Problems.push_back(parsed.Error);
    return load;
}

}  // namespace

EconomyContentLoad EconomyContent::Load(const std::filesystem::path& contentDir) {
    // The file name serves twice: as the path below the content folder and as the name passed on
    // with the document.
    return FromResult(JsonFile::Load(contentDir / FILE_NAME), FILE_NAME);
}

EconomyContentLoad EconomyContent::Parse(std::string_view text, std::string_view name) {
    return FromResult(JsonFile::Parse(text, name), name);
}

EconomyContentLoad EconomyContent::FromJson(const nlohmann::json& document, std::string_view name) {
    EconomyContentLoad load;
    JsonContentReader reader(name, load.Problems);
    // Anything but an object at the root ends the reading here, with one problem and the default
    // settings.
    if (!document.is_object()) {
        reader.Problem(JsonPointer(), "must be an object of sections");
        return load;
    }
    // An alias into the result, so the lambdas below write straight into what is returned.
    EconomySettings& s = load.Settings;
    reader.CheckKnown(document, JsonPointer(),
                      {"rewardBar", "coinsSpreader", "winscreenMap", "restartMenu", "skip", "shop", "loot", "noAds"});
    Section(reader, document, "rewardBar",
            [&](const json& j, const JsonPointer& at) { ReadRewardBar(reader, j, at, s.RewardBar); });
    Section(reader, document, "coinsSpreader",
            [&](const json& j, const JsonPointer& at) { ReadCoinsSpreader(reader, j, at, s.CoinsSpreader); });
    // Read without Section, which accepts only objects: this one is a list.
    ReadWinscreenMap(reader, document, s.WinscreenMap);
    Section(reader, document, "restartMenu", [&](const json& j, const JsonPointer& at) {
        reader.CheckKnown(j, at, {"popDuration"});
        Bounded(reader, j, at, "popDuration", s.RestartMenu.PopDuration, 0.0, false);
    });
    Section(reader, document, "skip", [&](const json& j, const JsonPointer& at) {
        reader.CheckKnown(j, at, {"showDelay"});
        // A delay may be 0, whereas the pop and skin change durations around it must be above 0.
        Bounded(reader, j, at, "showDelay", s.Skip.ShowDelay, 0.0, true);
    });
    Section(reader, document, "shop", [&](const json& j, const JsonPointer& at) {
        reader.CheckKnown(j, at, {"skinChangeDuration"});
        Bounded(reader, j, at, "skinChangeDuration", s.Shop.SkinChangeDuration, 0.0, false);
    });
    Section(reader, document, "loot", [&](const json& j, const JsonPointer& at) { ReadLoot(reader, j, at, s.Loot); });
    Section(reader, document, "noAds", [&](const json& j, const JsonPointer& at) { ReadNoAds(reader, j, at, s.NoAds); });
    return load;
}

}  // namespace cf
