#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace cf {

// Where a value sits in its document: "/cells/2/power". Built with `at / "cells" / 2`.
using JsonPointer = nlohmann::json::json_pointer;

// A JSON value that does not fit what the reader expects. what() is "<pointer>: <problem>",
// for example "/cells/2/power: must be an integer", or just the problem at the root.
class JsonValueError : public std::runtime_error {
public:
    JsonValueError(const JsonPointer& at, const std::string& problem)
        : std::runtime_error(at.empty() ? problem : at.to_string() + ": " + problem), _at(at), _problem(problem) {}

    const JsonPointer& At() const { return _at; }
    const std::string& Problem() const { return _problem; }

private:
    JsonPointer _at;
    std::string _problem;
};

// Strict reading of JSON values into C++ types: a value of another JSON type, or a number
// outside the target's range, is an error (nlohmann's own get<int>() would silently truncate
// 2.7 or wrap 1e10). Members that are absent or null are left as they were, so a record read
// with Read() keeps its defaults for them.
namespace JsonField {

// One value as T: bool, integers, float/double, enums (as their integer values), strings,
// vectors of these; any other T through its own from_json. `at` names the value in errors.
template <class T>
T As(const nlohmann::json& value, const JsonPointer& at = JsonPointer());

// Member `name` of `object` into `out`; absent or null leaves `out` untouched.
template <class T>
void Read(const nlohmann::json& object, std::string_view name, T& out, const JsonPointer& at = JsonPointer()) {
    if (!object.is_object()) throw JsonValueError(at, "must be an object");
    auto member = object.find(name);
    if (member == object.end() || member->is_null()) return;
    out = As<T>(*member, at / std::string(name));
}

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
T AsInteger(const nlohmann::json& value, const JsonPointer& at) {
    auto outOfRange = [&] {
        return JsonValueError(at, "must be an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                                      std::to_string(std::numeric_limits<T>::max()));
    };
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) throw outOfRange();
        return static_cast<T>(number);
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (number < 0 || static_cast<std::uint64_t>(number) > std::numeric_limits<T>::max()) throw outOfRange();
        } else {
            if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) throw outOfRange();
        }
        return static_cast<T>(number);
    }
    throw outOfRange();
}

template <class T>
T AsFloating(const nlohmann::json& value, const JsonPointer& at) {
    if (!value.is_number()) throw JsonValueError(at, "must be a number");
    auto number = value.get<double>();
    if (number > static_cast<double>(std::numeric_limits<T>::max()) ||
        number < -static_cast<double>(std::numeric_limits<T>::max()))
        throw JsonValueError(at, "is too large");
    return static_cast<T>(number);
}

}  // namespace detail

template <class T>
T As(const nlohmann::json& value, const JsonPointer& at) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) throw JsonValueError(at, "must be true or false");
        return value.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(detail::AsInteger<std::underlying_type_t<T>>(value, at));
    } else if constexpr (std::is_integral_v<T>) {
        return detail::AsInteger<T>(value, at);
    } else if constexpr (std::is_floating_point_v<T>) {
        return detail::AsFloating<T>(value, at);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) throw JsonValueError(at, "must be a string");
        return value.get<std::string>();
    } else if constexpr (detail::IsVector<T>::value) {
        if (!value.is_array()) throw JsonValueError(at, "must be an array");
        T items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
            items.push_back(As<typename T::value_type>(value[i], at / i));
        return items;
    } else {
        T result{};
        value.get_to(result);
        return result;
    }
}

}  // namespace JsonField
}  // namespace cf
