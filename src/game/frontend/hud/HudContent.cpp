/*
 * Turns the interface's JSON settings into a HudSettings and a list of problems. Load reads the
 * file and passes its text to Parse, which passes the document to FromJson; a failure in either of
 * the first two ends the work with a single problem. FromJson hands each section to its own
 * function, and these use the shared Reader to check values and write them. A value is written
 * only after it has passed its checks, so a refused or absent one keeps what the settings started
 * with. Problems are gathered and not thrown, so one run can report faults in several sections.
 */
#include "game/frontend/hud/HudContent.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/core/TextFile.h"
#include "engine/json/JsonContentReader.h"
#include "game/map/TeamIDExtensions.h"
#include "game/map/presentation/ColorsContentLoader.h"

namespace cf {
namespace {

using json = nlohmann::json;
using Pointer = json::json_pointer;

constexpr float MAX_CANVAS_UNITS = 4000.0f;  // far beyond the 720 x 1280 reference canvas

// The interface settings' reader: every setting may be left out, and one that is there must be sound.
class Reader : public JsonContentReader {
public:
    using JsonContentReader::JsonContentReader;

    // Calls `read` with the section's object when the document has it.
    void Section(const json& document, const std::string& name, const std::function<void(const json&, const Pointer&)>& read) {
        // An explicit null counts as left out, just like a missing section. The pointer handed on,
        // such as /godrays, is extended by the readers so that a problem names the exact place.
        const auto found = document.find(name);
        if (found == document.end() || found->is_null()) return;
        const Pointer at = Pointer() / name;
        if (!found->is_object()) {
            Problem(at, "must be an object");
            return;
        }
        read(*found, at);
    }

    // Catches misspelt names, which would otherwise pass unnoticed because absent settings are
    // allowed. For example "raysDuratoin" is reported at /godrays/raysDuratoin, while RaysDuration
    // keeps its default. Reading goes on afterwards.
    void OnlyKnown(const json& object, const Pointer& at, const std::set<std::string>& known) {
        for (const auto& [key, value] : object.items())
            if (!known.contains(key)) Problem(at / key, "is not a setting the game knows");
    }

    // Only a JSON true or false is taken; 0, 1 or "true" in quotes is reported and leaves `out` as
    // it was.
    void Flag(const json& object, const Pointer& at, const std::string& name, bool& out) {
        const auto found = object.find(name);
        if (found == object.end() || found->is_null()) return;
        if (!found->is_boolean()) {
            Problem(at / name, "must be true or false");
            return;
        }
        out = found->get<bool>();
    }

    // A number above `minimum` (or at least it, with `inclusive`).
    template <class T>
    void Number(const json& object, const Pointer& at, const std::string& name, T& out, double minimum,
                bool inclusive = false) {
        const auto found = object.find(name);
        if (found == object.end() || found->is_null()) return;
        // The text is put together once because the wrong type and the wrong range are answered
        // with the same message.
        const std::string expected = fmt::format("must be {} {} {}", std::is_integral_v<T> ? "a whole number" : "a number",
                                                 inclusive ? "at least" : "above", minimum);
        // For a whole-number setting even 80.0 is refused, since the JSON library keeps a number
        // written with a fraction as floating point.
        if (!found->is_number() || (std::is_integral_v<T> && !found->is_number_integer())) {
            Problem(at / name, expected);
            return;
        }
        const double value = found->get<double>();
        // With a minimum of 0, the value 0 passes when `inclusive` is set, as for closeDelay, and
        // fails when it is not, as for raysDuration.
        if (inclusive ? value < minimum : value <= minimum) {
            Problem(at / name, expected);
            return;
        }
        out = static_cast<T>(value);
    }

    // Any number, angles for instance.
    void AnyNumber(const json& object, const Pointer& at, const std::string& name, float& out) {
        // There is no range check, so a negative angle or one of more than a full turn is
        // accepted.
        const auto found = object.find(name);
        if (found == object.end() || found->is_null()) return;
        if (!found->is_number()) {
            Problem(at / name, "must be a number");
            return;
        }
        out = found->get<float>();
    }

    // Gathers the keys in a local list and replaces the curve only when all of them are sound, so
    // a half-read curve never reaches the settings. The first malformed key ends the reading. [[0,
    // 0], [1, 1]] has increasing times, while [[0, 0], [0, 1]] is refused because the time
    // repeats.
    void Curve(const json& object, const Pointer& at, const std::string& name, LoadingCurve& out) {
        const auto found = object.find(name);
        if (found == object.end() || found->is_null()) return;
        const Pointer where = at / name;
        std::vector<glm::vec2> keys;
        if (!found->is_array()) {
            Problem(where, "must be a list of [time, fill] keys");
            return;
        }
        for (std::size_t i = 0; i < found->size(); ++i) {
            const json& key = (*found)[i];
            if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
                Problem(where / i, "must be a [time, fill] pair of numbers");
                return;
            }
            keys.emplace_back(key[0].get<float>(), key[1].get<float>());
        }
        // The check must come before the curve is made, because the keys are moved into it.
        if (!LoadingCurve::AreValid(keys)) {
            Problem(where, "must have at least two keys with times strictly increasing");
            return;
        }
        out = LoadingCurve(std::move(keys));
    }

    // Two numbers, each from `low` to `high`.
    void Pair(const json& object, const Pointer& at, const std::string& name, glm::vec2& out, float low, float high) {
        const auto found = object.find(name);
        if (found == object.end() || found->is_null()) return;
        const bool pair = found->is_array() && found->size() == 2 && (*found)[0].is_number() && (*found)[1].is_number();
        // The elements are read only once `pair` has shown that there are two numbers. Otherwise
        // the zero vector is used, and the `!pair` test below refuses it even where zero lies in
        // the range.
        const glm::vec2 value = pair ? glm::vec2((*found)[0].get<float>(), (*found)[1].get<float>()) : glm::vec2(0.0f);
        // Both limits are allowed, and one bad number refuses the whole pair: with limits 0 and 1,
        // [0.5, 1] passes and [0.5, 1.2] changes neither component.
        if (!pair || !(value.x >= low && value.x <= high && value.y >= low && value.y <= high)) {
            Problem(at / name, fmt::format("must be a pair of numbers from {} to {}", low, high));
            return;
        }
        out = value;
    }

    // The three members are read independently, so a bad size still lets a good anchor and
    // position through. A size is at least 1 unit each way, so it can't be zero or negative; a
    // position may lie on either side of its anchor.
    void Place(const json& object, const Pointer& at, CanvasPlace& out) {
        OnlyKnown(object, at, {"anchor", "size", "position"});
        Pair(object, at, "anchor", out.Anchor, 0.0f, 1.0f);
        Pair(object, at, "size", out.Size, 1.0f, MAX_CANVAS_UNITS);
        Pair(object, at, "position", out.Position, -MAX_CANVAS_UNITS, MAX_CANVAS_UNITS);
    }

    // Keeps the teams in the order written and replaces the whole list or nothing. An empty list
    // is a problem, while an absent or null one keeps the default. The first bad entry ends the
    // reading.
    void Teams(const json& object, const Pointer& at, const std::string& name, std::vector<TeamID>& out) {
        const auto found = object.find(name);
        if (found == object.end() || found->is_null()) return;
        const Pointer where = at / name;
        if (!found->is_array() || found->empty()) {
            Problem(where, "must be a list of team names");
            return;
        }
        std::vector<TeamID> teams;
        for (std::size_t i = 0; i < found->size(); ++i) {
            const json& entry = (*found)[i];
            // The type is tested first because taking a string from another kind of JSON value
            // throws.
            const auto team = entry.is_string() ? TeamIDExtensions::Parse(entry.get<std::string>()) : std::nullopt;
            if (!team) {
                Problem(where / i, "must be a team name (None, Player, Enemy_1, Enemy_2, Enemy_3)");
                return;
            }
            // A team may appear once: in ["Player", "Enemy_1", "Player"] the entry at index 2 is
            // reported.
            if (std::find(teams.begin(), teams.end(), *team) != teams.end()) {
                Problem(where / i, "repeats the team " + TeamIDExtensions::Name(*team));
                return;
            }
            teams.push_back(*team);
        }
        out = std::move(teams);
    }

    // A number from `minimum` to `maximum`.
    void Ranged(const json& object, const Pointer& at, const std::string& name, float& out, float minimum,
                float maximum) {
        const auto found = object.find(name);
        if (found == object.end() || found->is_null()) return;
        // Reading a double from a string, for instance, would throw, so any non-number becomes 0.0
        // here and is refused by the type test that follows.
        const double value = found->is_number() ? found->get<double>() : 0.0;
        // For buttonSize, with limits 40 and 400, the value 40 passes and 39 is reported; a value
        // out of range is not clamped.
        if (!found->is_number() || value < minimum || value > maximum) {
            Problem(at / name, fmt::format("must be a number from {} to {}", minimum, maximum));
            return;
        }
        out = static_cast<float>(value);
    }

    // The colours of `members` that the object has.
    void ColorMembers(const json& object, const Pointer& at,
                      std::initializer_list<std::pair<const char*, Color*>> members) {
        // Each colour stands alone: a bad one is reported and keeps its old value while the others
        // are still read. Names outside `members` are not noticed here, so the caller needs
        // OnlyKnown as well.
        for (const auto& [name, out] : members) {
            const auto found = object.find(name);
            if (found != object.end() && !found->is_null()) ColorValue(*found, at / name, *out);
        }
    }

    // Anything but a string is treated like text that doesn't parse, which gives both cases one
    // message and avoids the exception of a wrong-typed read.
    void ColorValue(const json& value, const Pointer& at, Color& out) {
        const auto color = value.is_string() ? ColorsContentLoader::ParseColor(value.get<std::string>()) : std::nullopt;
        if (!color) {
            Problem(at, "must be a colour written #RRGGBB or #RRGGBBAA");
            return;
        }
        out = *color;
    }

    // Unlike Curve and Teams, this goes on after a bad entry, so every bad colour in the list is
    // reported in one run.
    void ColorList(const json& value, const Pointer& at, std::vector<Color>& out) {
        if (!value.is_array() || value.empty()) {
            Problem(at, "must be a list of colours");
            return;
        }
        std::vector<Color> colors(value.size());
        // ColorValue returns nothing, so a grown problem count is the sign that an entry failed.
        // With three colours and a bad second one, the problem is placed at index 1 and `out`
        // keeps its former list.
        const std::size_t before = ProblemCount();
        for (std::size_t i = 0; i < value.size(); ++i) ColorValue(value[i], at / i, colors[i]);
        if (ProblemCount() == before) out = std::move(colors);
    }
};

void ReadLoader(Reader& reader, const json& section, const Pointer& at, LoaderSettings& out) {
    // The names here and in the reads below must agree, in this function and in the ones like it.
    // A setting that is read but not listed would be applied and still reported as unknown.
    reader.OnlyKnown(section, at, {"loadingTimeout", "loadingCurve"});
    reader.Number(section, at, "loadingTimeout", out.LoadingTimeout, 0.0);
    reader.Curve(section, at, "loadingCurve", out.Curve);
}

void ReadGodrays(Reader& reader, const json& section, const Pointer& at, GodraysSettings& out) {
    reader.OnlyKnown(section, at, {"raysDuration", "raysEndRotation", "shinesDuration", "shinesEndRotation"});
    // The durations must be above zero, while the end rotations may have either sign.
    reader.Number(section, at, "raysDuration", out.RaysDuration, 0.0);
    reader.AnyNumber(section, at, "raysEndRotation", out.RaysEndRotation);
    reader.Number(section, at, "shinesDuration", out.ShinesDuration, 0.0);
    reader.AnyNumber(section, at, "shinesEndRotation", out.ShinesEndRotation);
}

void ReadCoinsLabel(Reader& reader, const json& section, const Pointer& at, CoinsLabelSettings& out) {
    reader.OnlyKnown(section, at, {"punchScale", "punchDuration"});
    // A scale of 0 is allowed, but the duration must be above 0.
    reader.Number(section, at, "punchScale", out.PunchScale, 0.0, true);
    reader.Number(section, at, "punchDuration", out.PunchDuration, 0.0);
}

void ReadBalanceBar(Reader& reader, const json& section, const Pointer& at, BalanceBarSettings& out) {
    reader.OnlyKnown(section, at, {"updateInterval", "teams"});
    // The interval must be above zero; 0 is reported and the default stays.
    reader.Number(section, at, "updateInterval", out.UpdateInterval, 0.0);
    reader.Teams(section, at, "teams", out.Teams);
}

void ReadAdvert(Reader& reader, const json& section, const Pointer& at, AdvertSettings& out) {
    reader.OnlyKnown(section, at, {"closeDelay", "interGrowthFactor", "interTimerUnscaled"});
    // A delay of 0 is allowed here, whereas a growth factor of 0 is refused.
    reader.Number(section, at, "closeDelay", out.CloseDelay, 0.0, true);
    reader.Number(section, at, "interGrowthFactor", out.InterGrowthFactor, 0.0);
    reader.Flag(section, at, "interTimerUnscaled", out.InterTimerUnscaled);
}

void ReadConfetti(Reader& reader, const json& section, const Pointer& at, ConfettiSettings& out) {
    reader.OnlyKnown(section, at, {"pieces", "lifetime", "launchSpeed", "gravity"});
    // At least one piece is required, so the confetti can't be switched off with 0. Gravity alone
    // of these four may be 0.
    reader.Number(section, at, "pieces", out.Pieces, 1.0, true);
    reader.Number(section, at, "lifetime", out.Lifetime, 0.0);
    reader.Number(section, at, "launchSpeed", out.LaunchSpeed, 0.0);
    reader.Number(section, at, "gravity", out.Gravity, 0.0, true);
}

void ReadBonusWindow(Reader& reader, const json& section, const Pointer& at, BonusWindowSettings& out) {
    reader.OnlyKnown(section, at,
                     {"buttonAnchor", "buttonPosition", "buttonSize", "rimThickness", "iconScale", "panelSize",
                      "panelPosition", "nameFontSize", "buttonFace", "buttonEdge", "rimTrack", "rimFill", "panelFace",
                      "panelEdge", "banner", "bannerEdge", "nameText"});
    // An anchor is a fraction of the parent, hence 0 to 1, while positions are offsets that may be
    // negative. The limits below are part of the file's contract: a panelSize of 800, above the
    // 720 limit, is reported and not cut down.
    reader.Pair(section, at, "buttonAnchor", out.ButtonAnchor, 0.0f, 1.0f);
    reader.Pair(section, at, "buttonPosition", out.ButtonPosition, -2000.0f, 2000.0f);
    reader.Ranged(section, at, "buttonSize", out.ButtonSize, 40.0f, 400.0f);
    reader.Ranged(section, at, "rimThickness", out.RimThickness, 2.0f, 60.0f);
    reader.Ranged(section, at, "iconScale", out.IconScale, 0.1f, 1.0f);
    reader.Ranged(section, at, "panelSize", out.PanelSize, 100.0f, 720.0f);
    reader.Pair(section, at, "panelPosition", out.PanelPosition, -1000.0f, 1000.0f);
    reader.Ranged(section, at, "nameFontSize", out.NameFontSize, 12.0f, 120.0f);
    // The colour names are repeated from the list given to OnlyKnown, so a new colour has to be
    // added in both places.
    reader.ColorMembers(section, at,
                        {{"buttonFace", &out.ButtonFace}, {"buttonEdge", &out.ButtonEdge}, {"rimTrack", &out.RimTrack},
                         {"rimFill", &out.RimFill}, {"panelFace", &out.PanelFace}, {"panelEdge", &out.PanelEdge},
                         {"banner", &out.Banner}, {"bannerEdge", &out.BannerEdge}, {"nameText", &out.NameText}});
}

void ReadBonusBanner(Reader& reader, const json& section, const Pointer& at, BonusBannerSettings& out) {
    reader.OnlyKnown(section, at, {"size", "fontSize", "face", "edge", "text", "textOutline", "shadow"});
    // The one range covers width and height alike, so both must lie from 20 to 600.
    reader.Pair(section, at, "size", out.Size, 20.0f, 600.0f);
    reader.Ranged(section, at, "fontSize", out.FontSize, 12.0f, 120.0f);
    reader.ColorMembers(section, at,
                        {{"face", &out.Face}, {"edge", &out.Edge}, {"text", &out.Text},
                         {"textOutline", &out.TextOutline}, {"shadow", &out.Shadow}});
}

void ReadPalette(Reader& reader, const json& section, const Pointer& at, HudPalette& out) {
    // Ties each name in the file to the palette member it sets. The pointers lead into `out`, so a
    // colour that passes is written straight to the palette.
    const std::map<std::string, Color*> colors{
        {"panel", &out.Panel},          {"panelEdge", &out.PanelEdge},     {"shadow", &out.Shadow},
        {"ink", &out.Ink},              {"inkSoft", &out.InkSoft},         {"textLight", &out.TextLight},
        {"textOutline", &out.TextOutline}, {"accent", &out.Accent},        {"accentDark", &out.AccentDark},
        {"confirm", &out.Confirm},      {"confirmDark", &out.ConfirmDark}, {"cross", &out.Cross},
        {"gold", &out.Gold},            {"goldDark", &out.GoldDark},       {"goldLight", &out.GoldLight},
        {"backdrop", &out.Backdrop},    {"loaderTop", &out.LoaderTop},     {"loaderBottom", &out.LoaderBottom},
        {"barTrack", &out.BarTrack},    {"rays", &out.Rays},               {"shines", &out.Shines},
    };
    // Walks the keys the file has and not the names the game knows, so missing colours keep their
    // defaults and unknown keys are caught in the last branch without OnlyKnown.
    for (const auto& [key, value] : section.items()) {
        // The confetti entry is a list and the other entries are single colours, so it is handled
        // apart and is not in the map.
        if (key == "confetti") {
            reader.ColorList(value, at / key, out.Confetti);
        } else if (const auto member = colors.find(key); member != colors.end()) {
            reader.ColorValue(value, at / key, *member->second);
        } else {
            reader.Problem(at / key, "is not a colour of the palette");
        }
    }
}

}  // namespace

// When the file can't be read, the result still holds default settings next to the one problem, so
// a caller must look at Problems to tell this from a successful load.
HudContentLoad HudContent::Load(const std::filesystem::path& contentDir) {
    const TextFileRead file = ReadTextFile(contentDir / FILE_NAME);
    if (!file) {
        HudContentLoad load;
        load.Problems.push_back(JsonFile::Problem(FILE_NAME, file.Error));
        return load;
    }
    return Parse(*file.Text, FILE_NAME);
}

// `name` only labels the problems, so text that comes from somewhere other than a file can be read
// too. A syntax error gives a single problem and default settings.
HudContentLoad HudContent::Parse(std::string_view text, std::string_view name) {
    JsonLoadResult parsed = JsonFile::Parse(text, name);
    if (!parsed) {
        HudContentLoad load;
        load.Problems.push_back(parsed.Error);
        return load;
    }
    return FromJson(*parsed.Document, name);
}

HudContentLoad HudContent::FromJson(const nlohmann::json& document, std::string_view name) {
    HudContentLoad load;
    // The reader adds its problems to the list in `load`, so they are part of the result without
    // being copied over at the end.
    Reader reader(name, load.Problems);
    // The later lookups expect an object. For any other document, such as a list, the problem is
    // placed at the root and the defaults are returned.
    if (!document.is_object()) {
        reader.Problem(Pointer(), "must be an object of sections");
        return load;
    }
    HudSettings& s = load.Settings;
    // A section needs its name here as well as its own call below. An unknown section is reported,
    // but the known ones are still read.
    reader.OnlyKnown(document, Pointer(),
                     {"loader", "godrays", "coinsLabel", "balanceBar", "advert", "confetti", "publisherAds", "bonusWindow",
                      "bonusBanner", "palette"});
    // Section calls the function before it returns, which is why capturing the local reader and
    // settings by reference works.
    reader.Section(document, "loader", [&](const json& j, const Pointer& at) { ReadLoader(reader, j, at, s.Loader); });
    reader.Section(document, "godrays", [&](const json& j, const Pointer& at) { ReadGodrays(reader, j, at, s.Godrays); });
    reader.Section(document, "coinsLabel",
                   [&](const json& j, const Pointer& at) { ReadCoinsLabel(reader, j, at, s.CoinsLabel); });
    reader.Section(document, "balanceBar",
                   [&](const json& j, const Pointer& at) { ReadBalanceBar(reader, j, at, s.BalanceBar); });
    reader.Section(document, "advert", [&](const json& j, const Pointer& at) { ReadAdvert(reader, j, at, s.Advert); });
    reader.Section(document, "confetti",
                   [&](const json& j, const Pointer& at) { ReadConfetti(reader, j, at, s.Confetti); });
    // This section holds two objects of the same shape, so it goes one level deeper, to paths such
    // as /publisherAds/pushItem/size.
    reader.Section(document, "publisherAds", [&](const json& j, const Pointer& at) {
        reader.OnlyKnown(j, at, {"pushItem", "nativeFrame"});
        // Pairs each field with the place it fills, so both go through the same checks; one that
        // is absent, null or malformed doesn't stop the other.
        for (const auto& [field, place] : {std::pair{"pushItem", &s.PublisherAds.PushItem},
                                           std::pair{"nativeFrame", &s.PublisherAds.NativeFrame}}) {
            const auto found = j.find(field);
            if (found == j.end() || found->is_null()) continue;
            if (found->is_object())
                reader.Place(*found, at / field, *place);
            else
                reader.Problem(at / field, "must be an object with anchor, size and position");
        }
    });
    reader.Section(document, "bonusWindow",
                   [&](const json& j, const Pointer& at) { ReadBonusWindow(reader, j, at, s.BonusWindow); });
    reader.Section(document, "bonusBanner",
                   [&](const json& j, const Pointer& at) { ReadBonusBanner(reader, j, at, s.BonusBanner); });
    reader.Section(document, "palette", [&](const json& j, const Pointer& at) { ReadPalette(reader, j, at, s.Palette); });
    // The settings are returned even when there are problems, with the sound values applied and
    // the refused ones at their defaults.
    return load;
}

}  // namespace cf
