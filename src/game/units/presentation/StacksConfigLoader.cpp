/*
 * Turns the JSON description of the teams' stack looks into a StacksConfig plus a list of
 * problems. Load and Parse differ only in where the text comes from; both hand the document to
 * FromJson, which walks a fixed team list and lets a TeamLookReader fill a copy of each team's
 * shipped look. The shared problem list doubles as the success signal: a team's copy is kept only
 * if reading it added nothing to the list. A document without a usable teams object yields the
 * shipped looks.
 */
#include "game/units/presentation/StacksConfigLoader.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/json/JsonFile.h"
#include "game/map/TeamIDExtensions.h"
#include "engine/json/JsonContentReader.h"

namespace cf {

namespace {

using nlohmann::json;

// The teams FromJson looks up, and so the ones that get an entry in the result. A team left out
// here would have its JSON entry passed over.
constexpr std::array TEAMS{TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3};

// Names are matched exactly, so "Blob" is refused. Raise the written size with each added row, but
// no further: a spare slot would hold an empty name that matches an empty text.
constexpr std::array<std::pair<std::string_view, BodyKind>, 4> BODIES{{
    {"blob", BodyKind::Blob},
    {"horned", BodyKind::Horned},
    {"spiky", BodyKind::Spiky},
    {"crowned", BodyKind::Crowned},
}};

constexpr std::array<std::pair<std::string_view, FaceStyle>, 5> FACES{{
    {"happy", FaceStyle::Happy},
    {"angry", FaceStyle::Angry},
    {"sleepy", FaceStyle::Sleepy},
    {"crossed", FaceStyle::Crossed},
    {"dizzy", FaceStyle::Dizzy},
}};

constexpr std::array<std::pair<std::string_view, EmojiKind>, 6> EMOJI{{
    {"laugh", EmojiKind::Laugh},
    {"heart", EmojiKind::Heart},
    {"star", EmojiKind::Star},
    {"angry", EmojiKind::Angry},
    {"skull", EmojiKind::Skull},
    {"tear", EmojiKind::Tear},
}};

// Joins the accepted names in table order for the error texts: BODIES gives "blob, horned, spiky,
// crowned".
template <class T, std::size_t N>
std::string Names(const std::array<std::pair<std::string_view, T>, N>& names) {
    std::string list;
    for (const auto& [name, value] : names) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// A name from `names` read from member `key`; nothing (reported) when absent or unknown.
template <class T, std::size_t N>
std::optional<T> ReadName(JsonContentReader& reader, const json& object, std::string_view key,
                          const std::array<std::pair<std::string_view, T>, N>& names, const JsonPointer& at) {
    std::string text;
    if (!reader.Read(object, key, text, at, true)) return std::nullopt;
    for (const auto& [name, value] : names)
        if (name == text) return value;
    reader.Problem(at / std::string(key), "'" + text + "' is not one of " + Names(names));
    return std::nullopt;
}

// An array of exactly two numbers.
bool ReadPair(JsonContentReader& reader, const json& object, std::string_view key, glm::vec2& out, const JsonPointer& at,
              bool required) {
    std::vector<float> numbers;
    if (!reader.Read(object, key, numbers, at, required)) return false;
    // The length is tested first because the other tests index both elements. Callers rely on the
    // finite check: NaN is not below 0, so the force and drag tests would let it through.
    if (numbers.size() != 2 || !std::isfinite(numbers[0]) || !std::isfinite(numbers[1])) {
        reader.Problem(at / std::string(key), "must be an array of 2 numbers");
        return false;
    }
    out = {numbers[0], numbers[1]};
    return true;
}

// Reads one team's entry over a look that already holds the shipped values. `problems` must be the
// very list the reader reports into, because Read judges success by its growth; both are held by
// reference and must outlive this object.
class TeamLookReader {
public:
    TeamLookReader(JsonContentReader& reader, const std::vector<std::string>& problems)
        : _reader(reader), _problems(problems) {}

    // False when the look had problems.
    bool Read(const json& entry, const JsonPointer& at, StackTemplate& look) {
        // Problems of earlier teams may already be in the list, so only growth counts: 3 before
        // and 3 after is a success, 3 before and 4 after is not.
        const std::size_t before = _problems.size();
        if (!_reader.IsObject(entry, at)) return false;
        _reader.CheckKnown(entry, at, {"faces", "bodies", "emoji", "ragdoll"});
        ReadFaces(entry, at, look.Faces);
        ReadBodies(entry, at, look.Data);
        ReadEmoji(entry, at, look.Emoji);
        ReadRagdoll(entry, at, look.Ragdoll);
        return _problems.size() == before;
    }

private:
    void Problem(const JsonPointer& at, std::string_view problem) { _reader.Problem(at, problem); }
    template <class T>
    bool Read(const json& object, std::string_view key, T& out, const JsonPointer& at, bool required) {
        return _reader.Read(object, key, out, at, required);
    }
    template <class T, std::size_t N>
    std::optional<T> Name(const json& object, std::string_view key,
                          const std::array<std::pair<std::string_view, T>, N>& names, const JsonPointer& at) {
        return ReadName(_reader, object, key, names, at);
    }
    bool Pair(const json& object, std::string_view key, glm::vec2& out, const JsonPointer& at, bool required) {
        return ReadPair(_reader, object, key, out, at, required);
    }

    void ReadFaces(const json& entry, const JsonPointer& at, UnitFacesData& faces) {
        const JsonPointer facesAt = at / "faces";
        const auto member = entry.find("faces");
        if (member == entry.end()) return Problem(facesAt, "is missing");
        if (!member->is_object()) return Problem(facesAt, "must be an object");
        _reader.CheckKnown(*member, facesAt, {"default", "dead"});
        if (auto face = Name(*member, "default", FACES, facesAt)) faces.Default = *face;
        if (auto face = Name(*member, "dead", FACES, facesAt)) faces.Dead = *face;
    }

    void ReadBodies(const json& entry, const JsonPointer& at, std::vector<MutantViewData>& bands) {
        const JsonPointer bodiesAt = at / "bodies";
        const auto member = entry.find("bodies");
        if (member == entry.end()) return Problem(bodiesAt, "is missing");
        if (!member->is_array() || member->empty()) return Problem(bodiesAt, "must be a non-empty array of bodies");
        // The look arrives with the shipped bands; without this the bands from the content would
        // be added behind them.
        bands.clear();
        for (std::size_t i = 0; i < member->size(); ++i) ReadBand((*member)[i], bodiesAt / i, bands);
    }

    void ReadBand(const json& value, const JsonPointer& at, std::vector<MutantViewData>& bands) {
        if (!value.is_object()) return Problem(at, "must be an object");
        _reader.CheckKnown(value, at, {"body", "power", "scale", "ragdoll"});
        MutantViewData band;
        if (auto body = Name(value, "body", BODIES, at)) band.View.Kind = *body;
        Read(value, "ragdoll", band.View.IsRagdoll, at, false);
        std::vector<int> power;
        if (Read(value, "power", power, at, true)) {
            // Equal bounds pass, so [5, 5] is accepted while [7, 3] is refused. A refused range is
            // not stored, and the band keeps its default one.
            if (power.size() != 2)
                Problem(at / "power", "must be an array of 2 integers");
            else if (power[0] > power[1])
                Problem(at / "power", "the minimum must not be above the maximum");
            else
                band.PowerRange = {power[0], power[1]};
        }
        if (Pair(value, "scale", band.ScaleRange, at, true) && !(band.ScaleRange.x > 0.0f && band.ScaleRange.y > 0.0f))
            Problem(at / "scale", "both scales must be greater than 0");
        // Added even when something above was refused: the caller goes on to find problems in
        // later bands, and the recorded problem keeps this whole look out of the config.
        bands.push_back(band);
    }

    void ReadEmojiList(const json& emoji, std::string_view key, std::vector<EmojiKind>& out, const JsonPointer& at) {
        std::vector<std::string> names;
        if (!Read(emoji, key, names, at, true)) return;
        // Cleared only once the array was read, so the names replace the shipped list instead of
        // extending it. An empty array leaves the list empty, and a name given twice is kept
        // twice.
        out.clear();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto found = std::find_if(EMOJI.begin(), EMOJI.end(), [&](const auto& e) { return e.first == names[i]; });
            if (found == EMOJI.end())
                Problem(at / std::string(key) / i, "'" + names[i] + "' is not one of " + Names(EMOJI));
            else
                out.push_back(found->second);
        }
    }

    void ReadProbability(const json& emoji, std::string_view key, float& out, const JsonPointer& at) {
        // Written as a negated range so that NaN, which fails both comparisons, is refused too; 0
        // and 1 themselves pass.
        if (Read(emoji, key, out, at, true) && !(out >= 0.0f && out <= 1.0f))
            Problem(at / std::string(key), "must be from 0 to 1");
    }

    void ReadEmoji(const json& entry, const JsonPointer& at, EmojiSpawnerData& emoji) {
        const JsonPointer emojiAt = at / "emoji";
        const auto member = entry.find("emoji");
        if (member == entry.end()) {
            emoji = {};  // a team without emoji never pops any
            return;
        }
        if (!member->is_object()) return Problem(emojiAt, "must be an object");
        _reader.CheckKnown(*member, emojiAt, {"happy", "angry", "happyProbability", "angryProbability"});
        ReadEmojiList(*member, "happy", emoji.Happy, emojiAt);
        ReadEmojiList(*member, "angry", emoji.Angry, emojiAt);
        ReadProbability(*member, "happyProbability", emoji.HappyProbability, emojiAt);
        ReadProbability(*member, "angryProbability", emoji.AngryProbability, emojiAt);
    }

    void ReadRagdoll(const json& entry, const JsonPointer& at, RagdollData& ragdoll) {
        const JsonPointer ragdollAt = at / "ragdoll";
        const auto member = entry.find("ragdoll");
        // An absent ragdoll object keeps the shipped values, whereas an absent emoji object
        // empties them. The three members below are optional as well.
        if (member == entry.end()) return;
        if (!member->is_object()) return Problem(ragdollAt, "must be an object");
        _reader.CheckKnown(*member, ragdollAt, {"force", "drag", "duration"});
        // Zero is allowed for force and drag, but not for the duration. The sign is tested only on
        // a pair that was really read, as Pair returns false otherwise.
        if (Pair(*member, "force", ragdoll.Force, ragdollAt, false) && (ragdoll.Force.x < 0.0f || ragdoll.Force.y < 0.0f))
            Problem(ragdollAt / "force", "must not be negative");
        if (Pair(*member, "drag", ragdoll.Drag, ragdollAt, false) && (ragdoll.Drag.x < 0.0f || ragdoll.Drag.y < 0.0f))
            Problem(ragdollAt / "drag", "must not be negative");
        if (Read(*member, "duration", ragdoll.Duration, ragdollAt, false) && !(ragdoll.Duration > 0.0f))
            Problem(ragdollAt / "duration", "must be greater than 0");
    }

    JsonContentReader& _reader;
    const std::vector<std::string>& _problems;
};

}  // namespace

StacksConfigLoad StacksConfigLoader::Load(const std::filesystem::path& path) {
    JsonLoadResult loaded = JsonFile::Load(path);
    // A failed load still gives a usable config: the shipped looks, with the load error as the
    // only problem.
    if (!loaded) return {StacksConfig::Default(), {loaded.Error}};
    return FromJson(*loaded.Document, path.string());
}

StacksConfigLoad StacksConfigLoader::Parse(std::string_view text, std::string_view name) {
    JsonLoadResult parsed = JsonFile::Parse(text, name);
    if (!parsed) return {StacksConfig::Default(), {parsed.Error}};
    return FromJson(*parsed.Document, name);
}

StacksConfigLoad StacksConfigLoader::FromJson(const json& document, std::string_view name) {
    StacksConfigLoad result;
    JsonContentReader reader(name, result.Problems);
    // Returning here is enough to fall back: Config already holds the shipped looks from its
    // member initialiser.
    if (!reader.IsObject(document, JsonPointer())) return result;
    reader.CheckKnown(document, JsonPointer(), {"teams"});
    const JsonPointer at = JsonPointer() / "teams";
    const auto teams = document.find("teams");
    if (teams == document.end()) {
        reader.Problem(at, "is missing");
        return result;
    }
    if (!reader.IsObject(*teams, at)) return result;
    // Reports misspelt team names, which the loop below would never visit.
    reader.CheckKnown(
        *teams, at, [](const std::string& key) { return TeamIDExtensions::Parse(key).has_value(); }, "team");
    StackTemplatesDictionary templates;
    for (TeamID team : TEAMS) {
        const std::string teamName = TeamIDExtensions::Name(team);
        StackTemplate look = StacksConfig::DefaultTemplate(team);
        const auto entry = teams->find(teamName);
        if (entry == teams->end()) {
            reader.Problem(at / teamName, "is missing");
        } else {
            // Read into a copy because some members are stored before they are checked: a duration
            // of -1 is already in `read` when it is reported. Dropping the copy leaves `look`
            // wholly shipped, never a mixture.
            StackTemplate read = look;
            TeamLookReader teamReader(reader, result.Problems);
            if (teamReader.Read(*entry, at / teamName, read)) look = std::move(read);
        }
        // Runs for a missing or refused team too, so every team in TEAMS ends up with a template.
        templates.Set(team, std::move(look));
    }
    result.Config = StacksConfig(std::move(templates));
    return result;
}

}  // namespace cf
