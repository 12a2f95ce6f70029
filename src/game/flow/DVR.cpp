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
    TuningValue<T>* Target;
    T Default;
    std::optional<Range> Limits;
};

using AnyField = std::variant<Field<bool>, Field<double>, Field<std::int64_t>, Field<std::string>>;

}  // namespace

// DVR reaches the values past their read check: filling and listing are no readers.
template <class T>
T& DVR::Stored(TuningValue<T>& field) {
    return field._value;
}

namespace {

template <class T>
AnyField Declare(TuningValue<T>& field) {
    return Field<T>{&field, DVR::Stored(field), std::nullopt};
}

template <class T>
AnyField Declare(TuningValue<T>& field, Range limits) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    return Field<T>{&field, DVR::Stored(field), limits};
}

// Level indexes past any game's length; seconds up to a day; factors within a factor of 20.
constexpr Range LEVEL_INDEX{0.0, 100'000.0};
constexpr Range SECONDS{0.0, 86'400.0};
constexpr Range FACTOR{0.05, 20.0};
constexpr Range CHANCE_INCREASE{-1.0, 1.0};

// The variables in declaration order. Built during static initialisation, while every field still
// holds the default written beside it in the header, so each default is written in one place.
const std::vector<AnyField> FIELDS = {
    Declare(DVR::ENABLE_GDPR),
    Declare(DVR::ENABLE_IDFA),
    Declare(DVR::UNIT_GROWTH),
    Declare(DVR::START_LEVEL, LEVEL_INDEX),
    Declare(DVR::STOP_ATTACK),
    Declare(DVR::INTS_REWARDS, SECONDS),
    Declare(DVR::INTS_INTERVAL, SECONDS),
    Declare(DVR::UPGRADE_START, LEVEL_INDEX),
    Declare(DVR::ARROW_SNAPPING),
    Declare(DVR::INTERNET_BLOCK),
    Declare(DVR::LEVELEND_COINS),
    Declare(DVR::INTS_WINSCREEN, SECONDS),
    Declare(DVR::STORAGE_LEVELS, LEVEL_INDEX),
    Declare(DVR::COUNTER_ATTACK),
    Declare(DVR::SKINS_SEQUENCE),
    Declare(DVR::LOCATION_MAGNET),
    Declare(DVR::OUTLINE_ENABLED),
    Declare(DVR::RW_INTERVAL_MOD, FACTOR),
    Declare(DVR::INTS_LEVEL_START, LEVEL_INDEX),
    Declare(DVR::SUICIDE_INTERVAL, Range{1.0, SECONDS.High, true}),
    Declare(DVR::DODGE_PROBABILITY),
    Declare(DVR::INTS_WHILE_WINNING),
    Declare(DVR::DEFEND_PROBABILITY),
    Declare(DVR::GROWTH_SPEED_FACTOR, FACTOR),
    Declare(DVR::END_INTS_LEVEL_START, LEVEL_INDEX),
    Declare(DVR::MID_INTS_LEVEL_START, LEVEL_INDEX),
    Declare(DVR::NEIGHBOUR_ONLY_ATTACK),
    Declare(DVR::COUNTER_ATTACK_INT_OFF),
    Declare(DVR::ATTACK_INTERVAL_FACTOR, FACTOR),
    Declare(DVR::WINS_TO_GET_HIGH_SKILL, Range{0.0, 1000.0}),
    Declare(DVR::INTS_TUTORIAL_EACH_TIME),
    Declare(DVR::STOP_ATTACK_SKILLED_PLAYERS),
    Declare(DVR::DIFFICULTY_ADAPTIVE_ACTIVATED),
    Declare(DVR::COUNTER_ATTACK_INCREASE_SKILLED_PLAYERS, CHANCE_INCREASE),
    Declare(DVR::DODGE_PROBABILITY_INCREASE_SKILLED_PLAYERS, CHANCE_INCREASE),
    Declare(DVR::DEFEND_PROBABILITY_INCREASE_SKILLED_PLAYERS, CHANCE_INCREASE),
};

template <class T>
std::string KeyOf(const Field<T>& field) {
    return field.Target->Key();
}

template <class T>
T& ValueOf(const Field<T>& field) {
    return DVR::Stored(*field.Target);
}

template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
    else if constexpr (std::is_same_v<T, std::string>) return value;
    else return fmt::format("{}", value);
}

// Every text variable is a per-level chance list except the skin sequence.
void ReportBadList(const Field<std::string>& field) {
    const std::string& text = ValueOf(field);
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
        if (!field.Limits || InRange(static_cast<double>(ValueOf(field)), *field.Limits)) return;
        Log::Warningf("Remote variable \"{}\" = {} is outside {} to {}{}; its default {} is used.", KeyOf(field),
                      ValueOf(field), field.Limits->Low, field.Limits->High,
                      field.Limits->ZeroOrLessIsOff ? " (or 0 or less: off)" : "", field.Default);
        ValueOf(field) = field.Default;
    }
}

}  // namespace

void DVR::Fill(const IRemoteVariables& remote) {
    for (const AnyField& field : FIELDS) {
        std::visit(
            [&](const auto& typed) {
                ValueOf(typed) = remote.Get(KeyOf(typed), typed.Default);
                KeepInRange(typed);
            },
            field);
    }
    for (const AnyField& field : FIELDS) {
        if (const auto* text = std::get_if<Field<std::string>>(&field)) ReportBadList(*text);
    }
    TuningReads::Filled();
}

std::vector<DVR::Variable> DVR::List() {
    std::vector<Variable> variables;
    variables.reserve(FIELDS.size());
    for (const AnyField& field : FIELDS) {
        std::visit([&](const auto& typed) { variables.push_back({typed.Target->Name(), KeyOf(typed), ValueText(ValueOf(typed))}); },
                   field);
    }
    return variables;
}

}  // namespace cf
