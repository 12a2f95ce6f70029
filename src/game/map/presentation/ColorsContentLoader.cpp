/*
 * Turns a colours document into a ColorsContent and a list of problems. Load and Parse differ only
 * in where the JSON comes from; both hand it to FromJson, which reports unknown sections, then
 * reads the team schemes and the battle palette. Reading is a merge: a value starts as the shipped
 * colour and is overwritten only by one that parses, so a problem never stops the remaining fields
 * from being read. Static tables of name and member pointer drive both the check for unknown names
 * and the reading itself.
 */
#include "game/map/presentation/ColorsContentLoader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "engine/json/JsonFile.h"
#include "engine/json/JsonContentReader.h"
#include "game/map/TeamIDExtensions.h"
#include "game/map/presentation/ColorVision.h"

namespace cf {

namespace {

using nlohmann::json;

// ReadTeams looks teams up through this list, so a team absent from it would be neither read nor
// reported as missing. The order matters too: CheckAccessible blames the later team of a clashing
// pair.
constexpr std::array TEAMS{TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3};

// Pairs each JSON name with the member it fills, so the name check and the read cannot drift
// apart. The size is written by hand: a row too many does not compile, but a size larger than the
// rows leaves entries with an empty name and a null member pointer, which ReadColor's caller would
// then dereference.
constexpr std::array<std::pair<std::string_view, Color CellMaterialData::*>, 6> TEAM_FIELDS{{
    {"base", &CellMaterialData::BaseMaterial},
    {"area", &CellMaterialData::AreaMaterial},
    {"unit", &CellMaterialData::UnitMaterial},
    {"minPower", &CellMaterialData::MinPowerColor},
    {"maxPower", &CellMaterialData::MaxPowerColor},
    {"uiBar", &CellMaterialData::UIBarColor},
}};

// Same scheme as TEAM_FIELDS, and the same care with the size. A BattlePalette member without a
// row here cannot be authored: its name is reported as unknown and it keeps its default.
constexpr std::array<std::pair<std::string_view, Color BattlePalette::*>, 28> BATTLE_FIELDS{{
    {"groundTop", &BattlePalette::GroundTop},
    {"groundBottom", &BattlePalette::GroundBottom},
    {"groundPattern", &BattlePalette::GroundPattern},
    {"shadow", &BattlePalette::Shadow},
    {"outline", &BattlePalette::Outline},
    {"selectionPlayer", &BattlePalette::SelectionPlayer},
    {"selectionTarget", &BattlePalette::SelectionTarget},
    {"selectionEnemy", &BattlePalette::SelectionEnemy},
    {"arrowValid", &BattlePalette::ArrowValid},
    {"arrowInvalid", &BattlePalette::ArrowInvalid},
    {"obstacleTop", &BattlePalette::ObstacleTop},
    {"lootWood", &BattlePalette::LootWood},
    {"lootMetal", &BattlePalette::LootMetal},
    {"lootCloth", &BattlePalette::LootCloth},
    {"lootCord", &BattlePalette::LootCord},
    {"bonusBomb", &BattlePalette::BonusBomb},
    {"bonusFuse", &BattlePalette::BonusFuse},
    {"bonusFire", &BattlePalette::BonusFire},
    {"bonusSpark", &BattlePalette::BonusSpark},
    {"bonusGrowth", &BattlePalette::BonusGrowth},
    {"bonusIce", &BattlePalette::BonusIce},
    {"bonusPoison", &BattlePalette::BonusPoison},
    {"obstacleSide", &BattlePalette::ObstacleSide},
    {"labelText", &BattlePalette::LabelText},
    {"labelOutline", &BattlePalette::LabelOutline},
    {"eyeWhite", &BattlePalette::EyeWhite},
    {"eyePupil", &BattlePalette::EyePupil},
    {"mouth", &BattlePalette::Mouth},
}};

// Member `key` of `object` as a colour into `out`; a missing one is a problem when `required`.
void ReadColor(JsonContentReader& reader, const json& object, std::string_view key, Color& out, const JsonPointer& at,
               bool required) {
    const JsonPointer memberAt = at / std::string(key);
    const auto member = object.find(key);
    if (member == object.end()) {
        if (required) reader.Problem(memberAt, "is missing");
        return;
    }
    // A value that is not a string takes the same path as a malformed one, so a number or a null
    // gets the message about the format, not "is missing". `out` stays untouched on either
    // failure.
    const auto color =
        member->is_string() ? ColorsContentLoader::ParseColor(member->get<std::string>()) : std::nullopt;
    if (color)
        out = *color;
    else
        reader.Problem(memberAt, "must be a colour written #RRGGBB or #RRGGBBAA");
}

// N and Record are deduced from the table, so the one function serves both the six team fields and
// the 28 battle fields.
template <std::size_t N, class Record>
void CheckColorNames(JsonContentReader& reader, const json& object, const JsonPointer& at,
                     const std::array<std::pair<std::string_view, Color Record::*>, N>& fields) {
    reader.CheckKnown(
        object, at,
        [&](const std::string& key) {
            return std::any_of(fields.begin(), fields.end(), [&](const auto& field) { return field.first == key; });
        },
        "colour");
}

// The team section `section`: every team with every colour; what is missing or bad keeps
// `shipped`'s colour.
TeamMaterialsDictionary ReadTeams(JsonContentReader& reader, const json& teams, const JsonPointer& at,
                                  const TeamMaterialsDictionary& shipped) {
    TeamMaterialsDictionary materials;
    // This pass only reports names that are not teams. Their contents are never looked at, because
    // the loop below searches by the names in TEAMS.
    for (const auto& [key, value] : teams.items()) {
        if (!TeamIDExtensions::Parse(key))
            reader.Problem(at / key, "'" + key + "' is not a team (None, Player, Enemy_1, Enemy_2 or Enemy_3)");
    }
    for (TeamID team : TEAMS) {
        const std::string name = TeamIDExtensions::Name(team);
        // Starts from the shipped colours so that ReadColor, which writes only on success, leaves
        // a usable value behind for each field it rejects.
        CellMaterialData data;
        shipped.TryGetValue(team, data);
        const auto entry = teams.find(name);
        // A team that is absent altogether gives one problem, not one for each of its six colours.
        if (entry == teams.end()) {
            reader.Problem(at / name, "is missing");
        } else if (reader.IsObject(*entry, at / name)) {
            CheckColorNames(reader, *entry, at / name, TEAM_FIELDS);
            for (const auto& [field, member] : TEAM_FIELDS) ReadColor(reader, *entry, field, data.*member, at / name, true);
        }
        // Set even when the entry was missing or not an object, so the result holds a record for
        // each team in TEAMS.
        materials.Set(team, data);
    }
    return materials;
}

// The accessible palette must keep every two teams apart for each common deficiency.
void CheckAccessible(JsonContentReader& reader, const TeamMaterialsDictionary& materials, const JsonPointer& at) {
    // Only the colours in TEAM_COLOURS are compared; area and minPower may be as close as the
    // author likes. A clash is reported and nothing more: the palette is still used as authored.
    for (const auto& [field, member] : ColorsContentLoader::TEAM_COLOURS) {
        for (ColorDeficiency deficiency : ColorVision::DEFICIENCIES) {
            // Starting j after i visits each pair once and never compares a team with itself: five
            // teams make ten pairs per colour and deficiency. If None and Player clash on "base",
            // the problem points at /accessibleTeams/Player/base and names None in its text.
            for (std::size_t i = 0; i < TEAMS.size(); ++i) {
                for (std::size_t j = i + 1; j < TEAMS.size(); ++j) {
                    CellMaterialData a, b;
                    materials.TryGetValue(TEAMS[i], a);
                    materials.TryGetValue(TEAMS[j], b);
                    const float difference = ColorVision::DeltaE2000(ColorVision::SeenLab(a.*member, deficiency),
                                                                     ColorVision::SeenLab(b.*member, deficiency));
                    // Inclusive: a pair exactly at the minimum passes.
                    if (difference >= ColorVision::MIN_TEAM_DIFFERENCE) continue;
                    reader.Problem(at / TeamIDExtensions::Name(TEAMS[j]) / std::string(field),
                                   fmt::format("is {:.1f} from {}'s under {} (CIEDE2000); keep every two teams at "
                                               "least {:.0f} apart",
                                               difference, TeamIDExtensions::Name(TEAMS[i]),
                                               ColorVision::Name(deficiency), ColorVision::MIN_TEAM_DIFFERENCE));
                }
            }
        }
    }
}

void ReadSchemes(JsonContentReader& reader, const json& document, ColorsContent& content) {
    const CellsColorsScheme shipped = CellsColorsScheme::Default();
    // Both are copies that serve first as the fallback passed to ReadTeams and then as the place
    // for its result. ReadTeams builds a separate dictionary, so reading the fallback and
    // replacing it do not overlap.
    TeamMaterialsDictionary materials = shipped.Materials(TeamPalette::Normal);
    TeamMaterialsDictionary accessible = shipped.Materials(TeamPalette::Accessible);
    const JsonPointer teamsAt = JsonPointer() / "teams";
    const auto teams = document.find("teams");
    if (teams == document.end())
        reader.Problem(teamsAt, "is missing");
    else if (reader.IsObject(*teams, teamsAt))
        materials = ReadTeams(reader, *teams, teamsAt, materials);
    // Optional: content without it keeps the shipped accessible palette.
    const JsonPointer accessibleAt = JsonPointer() / "accessibleTeams";
    const auto authored = document.find("accessibleTeams");
    if (authored != document.end() && reader.IsObject(*authored, accessibleAt)) {
        accessible = ReadTeams(reader, *authored, accessibleAt, accessible);
        CheckAccessible(reader, accessible, accessibleAt);
    }
    content.Scheme = CellsColorsScheme(std::move(materials), std::move(accessible));
}

// The section and each of its members are optional, hence `required` is false and an absent
// section returns without a problem. Colours are written straight into content.Palette, whose
// defaults stand wherever nothing valid was given.
void ReadBattle(JsonContentReader& reader, const json& document, ColorsContent& content) {
    const JsonPointer at = JsonPointer() / "battle";
    const auto battle = document.find("battle");
    if (battle == document.end() || !reader.IsObject(*battle, at)) return;
    CheckColorNames(reader, *battle, at, BATTLE_FIELDS);
    for (const auto& [field, member] : BATTLE_FIELDS)
        ReadColor(reader, *battle, field, content.Palette.*member, at, false);
}

// Returns -1 for anything but a hex digit, which lets ParseColor test both digits of a pair before
// combining them.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ColorsContentLoader::ParseColor(std::string_view text) {
    // The length is tested first, so an empty text is rejected before text[0] is read. Past this
    // point the digits after '#' are known to come in whole pairs.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha is preset to 255, so the six-digit form is opaque. "#FF8000" has seven characters: the
    // loop runs for i = 0, 1 and 2, stops at 3 because 7 < 7 fails, and gives 255, 128, 0, 255.
    // With nine characters a fourth round overwrites the alpha.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

ColorsContentLoad ColorsContentLoader::Load(const std::filesystem::path& path) {
    JsonLoadResult loaded = JsonFile::Load(path);
    // An unreadable document yields the default content and this single problem, so callers get
    // colours either way.
    if (!loaded) return {{}, {loaded.Error}};
    return FromJson(*loaded.Document, path.string());
}

// `name` does not open anything; it labels the problems in place of a path.
ColorsContentLoad ColorsContentLoader::Parse(std::string_view text, std::string_view name) {
    JsonLoadResult parsed = JsonFile::Parse(text, name);
    if (!parsed) return {{}, {parsed.Error}};
    return FromJson(*parsed.Document, name);
}

ColorsContentLoad ColorsContentLoader::FromJson(const json& document, std::string_view name) {
    ColorsContentLoad result;
    // The reader appends to result.Problems by reference, so problems from the steps below land in
    // the returned value without being copied over.
    JsonContentReader reader(name, result.Problems);
    // Without an object at the root there is nothing to look up, so the defaults are returned.
    // Unknown sections, by contrast, are reported and the known ones still read.
    if (!reader.IsObject(document, JsonPointer())) return result;
    for (const auto& [key, value] : document.items()) {
        if (key != "teams" && key != "accessibleTeams" && key != "battle") reader.Problem(JsonPointer() / key, "is not a known section");
    }
    ReadSchemes(reader, document, result.Content);
    ReadBattle(reader, document, result.Content);
    return result;
}

}  // namespace cf
