#include "game/flow/DVR.h"

#include <optional>
#include <type_traits>
#include <variant>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/flow/EnemyCustomerExtensions.h"
#include "game/flow/SkinLevelPurposesSequence.h"

namespace cf {

namespace {

// The values a numeric variable may take: a remote value outside them would stall the game
// (a growth factor of 1e30 stops all growth), flood it (a timing factor of 0 makes enemies act
// every frame) or overflow the integers its readers convert it to.
struct Range {
    double Low = 0.0;
    double High = 0.0;
    bool ZeroOrLessIsOff = false;  // also accepts any value of 0 or less, which switches the feature off
};

template <class T>
struct Field {
    std::string_view Name;
    T* Target;
    T Default;
    std::optional<Range> Limits;
};

using AnyField = std::variant<Field<bool>, Field<double>, Field<std::int64_t>, Field<std::string>>;

template <class T>
AnyField Declare(std::string_view name, T& field) {
    return Field<T>{name, &field, field, std::nullopt};
}

template <class T>
AnyField Declare(std::string_view name, T& field, Range limits) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    return Field<T>{name, &field, field, limits};
}

// Level indexes past any game's length; seconds up to a day; factors within a factor of 20.
constexpr Range LEVEL_INDEX{0.0, 100'000.0};
constexpr Range SECONDS{0.0, 86'400.0};
constexpr Range FACTOR{0.05, 20.0};
constexpr Range CHANCE_INCREASE{-1.0, 1.0};

// The variables in declaration order. Built during static initialisation, while every field still
// holds the default written beside it in the header, so each default is written in one place.
const std::vector<AnyField> FIELDS = {
    Declare("ENABLE_GDPR", DVR::ENABLE_GDPR),
    Declare("ENABLE_IDFA", DVR::ENABLE_IDFA),
    Declare("UNIT_GROWTH", DVR::UNIT_GROWTH),
    Declare("START_LEVEL", DVR::START_LEVEL, LEVEL_INDEX),
    Declare("STOP_ATTACK", DVR::STOP_ATTACK),
    Declare("INTS_REWARDS", DVR::INTS_REWARDS, SECONDS),
    Declare("INTS_INTERVAL", DVR::INTS_INTERVAL, SECONDS),
    Declare("UPGRADE_START", DVR::UPGRADE_START, LEVEL_INDEX),
    Declare("ARROW_SNAPPING", DVR::ARROW_SNAPPING),
    Declare("INTERNET_BLOCK", DVR::INTERNET_BLOCK),
    Declare("LEVELEND_COINS", DVR::LEVELEND_COINS),
    Declare("INTS_WINSCREEN", DVR::INTS_WINSCREEN, SECONDS),
    Declare("STORAGE_LEVELS", DVR::STORAGE_LEVELS, LEVEL_INDEX),
    Declare("COUNTER_ATTACK", DVR::COUNTER_ATTACK),
    Declare("SKINS_SEQUENCE", DVR::SKINS_SEQUENCE),
    Declare("LOCATION_MAGNET", DVR::LOCATION_MAGNET),
    Declare("OUTLINE_ENABLED", DVR::OUTLINE_ENABLED),
    Declare("RW_INTERVAL_MOD", DVR::RW_INTERVAL_MOD, FACTOR),
    Declare("INTS_LEVEL_START", DVR::INTS_LEVEL_START, LEVEL_INDEX),
    Declare("SUICIDE_INTERVAL", DVR::SUICIDE_INTERVAL, Range{1.0, SECONDS.High, true}),
    Declare("DODGE_PROBABILITY", DVR::DODGE_PROBABILITY),
    Declare("INTS_WHILE_WINNING", DVR::INTS_WHILE_WINNING),
    Declare("DEFEND_PROBABILITY", DVR::DEFEND_PROBABILITY),
    Declare("GROWTH_SPEED_FACTOR", DVR::GROWTH_SPEED_FACTOR, FACTOR),
    Declare("END_INTS_LEVEL_START", DVR::END_INTS_LEVEL_START, LEVEL_INDEX),
    Declare("MID_INTS_LEVEL_START", DVR::MID_INTS_LEVEL_START, LEVEL_INDEX),
    Declare("NEIGHBOUR_ONLY_ATTACK", DVR::NEIGHBOUR_ONLY_ATTACK),
    Declare("COUNTER_ATTACK_INT_OFF", DVR::COUNTER_ATTACK_INT_OFF),
    Declare("ATTACK_INTERVAL_FACTOR", DVR::ATTACK_INTERVAL_FACTOR, FACTOR),
    Declare("WINS_TO_GET_HIGH_SKILL", DVR::WINS_TO_GET_HIGH_SKILL, Range{0.0, 1000.0}),
    Declare("INTS_TUTORIAL_EACH_TIME", DVR::INTS_TUTORIAL_EACH_TIME),
    Declare("STOP_ATTACK_SKILLED_PLAYERS", DVR::STOP_ATTACK_SKILLED_PLAYERS),
    Declare("DIFFICULTY_ADAPTIVE_ACTIVATED", DVR::DIFFICULTY_ADAPTIVE_ACTIVATED),
    Declare("COUNTER_ATTACK_INCREASE_SKILLED_PLAYERS", DVR::COUNTER_ATTACK_INCREASE_SKILLED_PLAYERS, CHANCE_INCREASE),
    Declare("DODGE_PROBABILITY_INCREASE_SKILLED_PLAYERS", DVR::DODGE_PROBABILITY_INCREASE_SKILLED_PLAYERS, CHANCE_INCREASE),
    Declare("DEFEND_PROBABILITY_INCREASE_SKILLED_PLAYERS", DVR::DEFEND_PROBABILITY_INCREASE_SKILLED_PLAYERS, CHANCE_INCREASE),
};

template <class T>
std::string KeyOf(const Field<T>& field) {
    if constexpr (std::is_same_v<T, bool>) return "B_" + std::string(field.Name);
    else if constexpr (std::is_same_v<T, double>) return "F_" + std::string(field.Name);
    else if constexpr (std::is_same_v<T, std::int64_t>) return "I_" + std::string(field.Name);
    else return "S_" + std::string(field.Name);
}

template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
    else if constexpr (std::is_same_v<T, std::string>) return value;
    else return fmt::format("{}", value);
}

// Every text variable is a per-level chance list except the skin sequence.
void ReportBadList(const Field<std::string>& field) {
    const std::string& text = *field.Target;
    if (field.Target == &DVR::SKINS_SEQUENCE) {
        if (!SkinLevelPurposesSequence::Parse(text)) {
            Log::Warningf("Remote variable \"{}\" = \"{}\" is not a valid skin sequence; every skin keeps its "
                          "default unlock level.", KeyOf(field), text);
        }
    } else if (!EnemyCustomerExtensions::SplitFloats(text)) {
        Log::Warningf("Remote variable \"{}\" = \"{}\" is not a list of numbers; the default chance applies on every "
                      "level.", KeyOf(field), text);
    }
}

bool InRange(double value, const Range& range) {
    return (range.Low <= value && value <= range.High) || (range.ZeroOrLessIsOff && value <= 0.0);
}

// Once, as the value is read, so that no reader has to check (or warn) again on every use.
template <class T>
void KeepInRange(const Field<T>& field) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (!field.Limits || InRange(static_cast<double>(*field.Target), *field.Limits)) return;
        Log::Warningf("Remote variable \"{}\" = {} is outside {} to {}{}; its default {} is used.", KeyOf(field),
                      *field.Target, field.Limits->Low, field.Limits->High,
                      field.Limits->ZeroOrLessIsOff ? " (or 0 or less: off)" : "", field.Default);
        *field.Target = field.Default;
    }
}

}  // namespace

void DVR::Fill(const IRemoteVariables& remote) {
    for (const AnyField& field : FIELDS) {
        std::visit(
            [&](const auto& typed) {
                *typed.Target = remote.Get(KeyOf(typed), typed.Default);
                KeepInRange(typed);
            },
            field);
    }
    for (const AnyField& field : FIELDS) {
        if (const auto* text = std::get_if<Field<std::string>>(&field)) ReportBadList(*text);
    }
}

std::vector<DVR::Variable> DVR::List() {
    std::vector<Variable> variables;
    variables.reserve(FIELDS.size());
    for (const AnyField& field : FIELDS) {
        std::visit([&](const auto& typed) { variables.push_back({typed.Name, KeyOf(typed), ValueText(*typed.Target)}); },
                   field);
    }
    return variables;
}

}  // namespace cf
