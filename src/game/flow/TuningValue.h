#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace cf {

class DVR;

// Whether the remote tuning has been filled yet, and which values were read before it was.
// The composition root says a fill is coming (ExpectFill) as it starts building the game, and
// DVR::Fill ends the wait; a value read in between got its written default instead of the
// remote one. Builds with assertions (the tests) record such reads and log each key once;
// builds without them (NDEBUG) record nothing and pay nothing.
class TuningReads {
public:
    TuningReads() = delete;

    // From now until the next fill, a read of a tuning value is an early read. Forgets the early
    // reads of an earlier wait, once that wait has ended in a fill.
    static void ExpectFill();
    // The wait is over: DVR::Fill has set every value.
    static void Filled();
    // The remote keys read early since the wait began, each once, in the order first read.
    static const std::vector<std::string>& EarlyReads();

    static bool Waiting() { return _waiting; }
    static void NoteEarlyRead(std::string key);

private:
    static inline bool _waiting = false;
};

// One remote tuning variable of DVR: reads as the T it holds (`if (DVR::UNIT_GROWTH)`,
// `static_cast<float>(DVR::GROWTH_SPEED_FACTOR)`, `DVR::COUNTER_ATTACK == "0"`), is set by
// DVR::Fill (and by tests, by assignment), and reports a read made while the fill is still
// awaited. Not copyable, so no reader keeps a stale copy of it by accident.
template <class T>
class TuningValue {
public:
    TuningValue(std::string_view name, T value) : _name(name), _value(std::move(value)) {}
    TuningValue(const TuningValue&) = delete;
    TuningValue& operator=(const TuningValue&) = delete;

    TuningValue& operator=(T value) {
        _value = std::move(value);
        return *this;
    }

    const T& Get() const {
#ifndef NDEBUG
        if (TuningReads::Waiting()) TuningReads::NoteEarlyRead(Key());
#endif
        return _value;
    }
    operator const T&() const { return Get(); }

    // The field's name, e.g. "SUICIDE_INTERVAL".
    std::string_view Name() const { return _name; }
    // Its remote key: the type's prefix and the name, e.g. "F_SUICIDE_INTERVAL".
    std::string Key() const { return std::string(Prefix()) + std::string(_name); }

    template <class U>
    friend bool operator==(const TuningValue& tuned, const U& other) {
        return tuned.Get() == other;
    }

private:
    friend class DVR;

    static constexpr std::string_view Prefix() {
        if constexpr (std::is_same_v<T, bool>) return "B_";
        else if constexpr (std::is_same_v<T, double>) return "F_";
        else if constexpr (std::is_same_v<T, std::int64_t>) return "I_";
        else return "S_";
    }

    std::string_view _name;
    T _value;
};

}  // namespace cf
