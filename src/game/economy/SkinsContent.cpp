/*
 * Turns the skins document into a list of skins plus a list of the problems found on the way. Load
 * and Parse differ only in where the text comes from; both pass the parsed document to FromJson,
 * which lets SkinsReader check it entry by entry. A faulty entry costs only itself, and its
 * problems are recorded while the rest is still read. If the document can't be parsed or yields no
 * skins, the classic skin is returned, so callers get a list with at least one skin.
 */
#include "game/economy/SkinsContent.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <utility>

#include "engine/json/JsonContentReader.h"
#include "engine/json/JsonFile.h"
#include "game/map/presentation/ColorsContentLoader.h"

namespace cf {

namespace {

using nlohmann::json;

// The size must equal the number of entries. A table with fewer entries than its size is filled up
// with empty names, and an empty text in the content would then match one of them.
template <class T>
using Names = std::array<std::pair<std::string_view, T>, 4>;

// The texts are the spellings the content uses and are compared exactly, so "Round" is not
// accepted for "round". A new enum value needs a row here before content can name it.
constexpr Names<SkinBody> BODIES{{
    {"round", SkinBody::Round},
    {"square", SkinBody::Square},
    {"bean", SkinBody::Bean},
    {"star", SkinBody::Star},
}};

constexpr Names<SkinPattern> PATTERNS{{
    {"solid", SkinPattern::Solid},
    {"stripes", SkinPattern::Stripes},
    {"spots", SkinPattern::Spots},
    {"gradient", SkinPattern::Gradient},
}};

constexpr std::array<std::pair<std::string_view, SkinAccessory>, 6> ACCESSORIES{{
    {"none", SkinAccessory::None},
    {"hat", SkinAccessory::Hat},
    {"horns", SkinAccessory::Horns},
    {"crown", SkinAccessory::Crown},
    {"halo", SkinAccessory::Halo},
    {"bow", SkinAccessory::Bow},
}};

constexpr std::array<std::pair<std::string_view, SkinEyes>, 5> EYES{{
    {"round", SkinEyes::Round},
    {"big", SkinEyes::Big},
    {"sleepy", SkinEyes::Sleepy},
    {"cyclops", SkinEyes::Cyclops},
    {"shades", SkinEyes::Shades},
}};

// Joins the accepted names for a problem message: PATTERNS gives "solid, stripes, spots,
// gradient".
template <class T, std::size_t N>
std::string List(const std::array<std::pair<std::string_view, T>, N>& names) {
    std::string list;
    for (const auto& [name, value] : names) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// Reads one document's skins, collecting problems; a skin with any problem is left out.
class SkinsReader {
public:
    SkinsReader(std::string_view name, std::vector<std::string>& problems) : _reader(name, problems), _problems(problems) {}

    std::vector<SkinContent> Read(const json& document) {
        std::vector<SkinContent> skins;
        // An empty return, here and below, makes FromJson put in the classic skin.
        if (!_reader.IsObject(document, JsonPointer())) return skins;
        _reader.CheckKnown(document, JsonPointer(), {"skins"});
        const JsonPointer at = JsonPointer() / "skins";
        const auto list = document.find("skins");
        if (list == document.end()) {
            _reader.Problem(at, "is missing");
            return skins;
        }
        if (!list->is_array() || list->empty()) {
            _reader.Problem(at, "must be a non-empty array of skins");
            return skins;
        }
        // Holds the ids of accepted skins only. A faulty skin doesn't claim its id, so a later
        // good one with the same id is kept; between two good ones the first wins. Ids 3, 5, 3
        // keep the first two.
        std::set<int> ids;
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::optional<SkinContent> skin = Skin((*list)[i], at / i);
            if (!skin) continue;
            if (!ids.insert(skin->Id).second) {
                _reader.Problem(at / i / "id", "skin " + std::to_string(skin->Id) + " is listed twice");
                continue;
            }
            skins.push_back(std::move(*skin));
        }
        if (!ids.contains(SkinContent::DEFAULT_ID)) {
            _reader.Problem(at, "has no default skin 0; the classic skin stands in for it");
            skins.insert(skins.begin(), SkinContent::Classic());
        }
        return skins;
    }

private:
    std::optional<SkinContent> Skin(const json& entry, const JsonPointer& at) {
        // Everything below reports into the same list, so comparing its size at the end catches a
        // problem from any depth without each helper having to return one.
        const std::size_t before = _problems.size();
        if (!_reader.IsObject(entry, at)) return std::nullopt;
        _reader.CheckKnown(entry, at, {"id", "name", "icon", "look", "locker"});
        SkinContent skin;
        // Reading goes on after a bad member, so one load reports all that is wrong with the skin
        // and not just the first fault.
        _reader.Read(entry, "id", skin.Id, at, true);
        if (_reader.Read(entry, "name", skin.Name, at, true) && skin.Name.empty())
            _reader.Problem(at / "name", "must not be empty");
        _reader.Read(entry, "icon", skin.Icon, at, false);
        skin.Look = Look(entry, at);
        const bool hasLocker = Locker(entry, at, skin);
        // A missing or unknown lock rule drops the skin too, as there is no default rule to fall
        // back on.
        if (_problems.size() != before || !hasLocker) return std::nullopt;
        return skin;
    }

    // The member `key` of `object` as an object, or null (reported) when it is missing or no object.
    const json* Member(const json& object, std::string_view key, const JsonPointer& at) {
        const auto member = object.find(key);
        if (member == object.end()) {
            _reader.Problem(at / std::string(key), "is missing");
            return nullptr;
        }
        // The pointer leads into the parsed document and is good only while that document lives.
        return _reader.IsObject(*member, at / std::string(key)) ? &*member : nullptr;
    }

    template <class T, std::size_t N>
    void Name(const json& object, std::string_view key, const std::array<std::pair<std::string_view, T>, N>& names,
              const JsonPointer& at, T& out) {
        std::string text;
        // On failure `out` keeps the value it had. That value never reaches the game, because the
        // recorded problem makes Skin drop the entry.
        if (!_reader.Read(object, key, text, at, true)) return;
        const auto found = std::find_if(names.begin(), names.end(), [&](const auto& entry) { return entry.first == text; });
        // For the accessory "cap" the message reads: 'cap' is not one of none, hat, horns, crown,
        // halo, bow.
        if (found == names.end())
            _reader.Problem(at / std::string(key), "'" + text + "' is not one of " + List(names));
        else
            out = found->second;
    }

    void ColorValue(const json& object, std::string_view key, const JsonPointer& at, Color& out) {
        std::string text;
        // Colours are optional: without the member the default from SkinLook stays, which for
        // patternColor is white at alpha 80. A text that is no colour is a problem and costs the
        // skin.
        if (!_reader.Read(object, key, text, at, false)) return;
        if (const auto color = ColorsContentLoader::ParseColor(text))
            out = *color;
        else
            _reader.Problem(at / std::string(key), "'" + text + "' is not a colour (#RRGGBB or #RRGGBBAA)");
    }

    SkinLook Look(const json& entry, const JsonPointer& skinAt) {
        SkinLook look;
        const JsonPointer at = skinAt / "look";
        const json* object = Member(entry, "look", skinAt);
        // The default look returned here is only a filler, since Member has already reported the
        // problem that drops the skin.
        if (!object) return look;
        _reader.CheckKnown(*object, at, {"body", "pattern", "patternColor", "accessory", "accessoryColor", "eyes"});
        Name(*object, "body", BODIES, at, look.Body);
        Name(*object, "pattern", PATTERNS, at, look.Pattern);
        ColorValue(*object, "patternColor", at, look.PatternColor);
        Name(*object, "accessory", ACCESSORIES, at, look.Accessory);
        ColorValue(*object, "accessoryColor", at, look.AccessoryColor);
        Name(*object, "eyes", EYES, at, look.Eyes);
        return look;
    }

    // Reads the lock rule into `skin`; false when there is none to read.
    bool Locker(const json& entry, const JsonPointer& skinAt, SkinContent& skin) {
        const JsonPointer at = skinAt / "locker";
        const json* object = Member(entry, "locker", skinAt);
        if (!object) return false;
        std::string type;
        // The type is read first because it decides which other members are allowed: defaultLevel
        // belongs to "level" but is unknown beside "default".
        if (!_reader.Read(*object, "type", type, at, true)) return false;
        if (type == "default") {
            _reader.CheckKnown(*object, at, {"type"});
            skin.Locker = SkinLockerType::Default;
            return true;
        }
        if (type != "level") {
            _reader.Problem(at / "type", "'" + type + "' is not one of default, level");
            return false;
        }
        _reader.CheckKnown(*object, at, {"type", "defaultLevel", "unlockOnLocal"});
        skin.Locker = SkinLockerType::Level;
        const bool hasLevel = _reader.Read(*object, "defaultLevel", skin.DefaultLevel, at, true);
        // A level of -1 is reported here, yet the function can still return true; it is the
        // problem count in Skin that rejects the entry. The same goes for an empty unlock text.
        if (hasLevel && skin.DefaultLevel < 0) _reader.Problem(at / "defaultLevel", "must be 0 or more");
        const bool hasText = _reader.Read(*object, "unlockOnLocal", skin.UnlockOnLocal, at, true);
        if (hasText && skin.UnlockOnLocal.empty()) _reader.Problem(at / "unlockOnLocal", "must not be empty");
        // Both members are read before this test, so a skin lacking both gets both problems
        // reported.
        return hasLevel && hasText;
    }

    JsonContentReader _reader;
    // A reference, not a copy: Skin relies on seeing the entries that _reader adds to the same
    // list.
    const std::vector<std::string>& _problems;
};

// For a document that could not be read at all: one classic skin and the single reason.
SkinsContentLoad Fallback(std::string problem) {
    SkinsContentLoad result;
    result.Skins.push_back(SkinContent::Classic());
    result.Problems.push_back(std::move(problem));
    return result;
}

}  // namespace

SkinsContentLoad SkinsContent::Load(const std::filesystem::path& path) {
    JsonLoadResult loaded = JsonFile::Load(path);
    if (!loaded) return Fallback(loaded.Error);
    // The path serves as the document's name in the problems, as the caller's name does in Parse.
    return FromJson(*loaded.Document, path.string());
}

SkinsContentLoad SkinsContent::Parse(std::string_view text, std::string_view name) {
    JsonLoadResult parsed = JsonFile::Parse(text, name);
    if (!parsed) return Fallback(parsed.Error);
    return FromJson(*parsed.Document, name);
}

SkinsContentLoad SkinsContent::FromJson(const json& document, std::string_view name) {
    SkinsContentLoad result;
    // The reader writes into result.Problems while it works, so result has to exist before it and
    // outlive its use.
    SkinsReader reader(name, result.Problems);
    result.Skins = reader.Read(document);
    // Covers the early returns of Read, where the root is no object or the skins array is missing,
    // empty or no array; past those points Read puts in the default skin itself.
    if (result.Skins.empty()) result.Skins.push_back(SkinContent::Classic());
    return result;
}

}  // namespace cf
