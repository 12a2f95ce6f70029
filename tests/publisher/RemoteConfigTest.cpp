/*
 * Checks what RemoteConfig answers to typed lookups and what it reports when a value or a file
 * can't be used. Two tables of cases feed parameterised tests: one builds a config from JSON in
 * memory and asks for a single key, the other loads a broken or absent file through TempDir. Both
 * create LogCapture before the config, so a warning counts whether it comes while loading or while
 * looking up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "publisher/local/RemoteConfig.h"
#include "TempDir.h"

namespace cf {
namespace {

using Value = std::variant<bool, double, std::int64_t, std::string>;

struct LookupCase {
    const char* name;
    nlohmann::json document;
    std::string key;
    Value defaultValue;  // also selects which lookup is asked
    Value expected;
    bool warns;          // a warning naming the key
};

// GoogleTest prints a failing parameter through this operator. The suite is instantiated without a
// name generator, so the test's own name carries only the row's index.
std::ostream& operator<<(std::ostream& out, const LookupCase& c) { return out << c.name; }

class RemoteConfigLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(RemoteConfigLookupTest, AnswersTheValueOrTheDefault) {
    const LookupCase& c = GetParam();
    LogCapture log;
    const RemoteConfig config = RemoteConfig::FromJson(c.document, "remote.json");
    // The generic lambda is compiled for each alternative, so the type held in defaultValue picks
    // the Get call: 0.0 asks for a double, LONG_7 for an int64_t. The explicit Value return type
    // is required because std::visit needs the same return type from all of them.
    const Value answer = std::visit([&](const auto& fallback) -> Value { return config.Get(c.key, fallback); }, c.defaultValue);
    // Variants are equal only when they hold the same alternative, so a double 3.0 would not pass
    // for an int64_t 3.
    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(log.Contains("\"" + c.key + "\""), c.warns);
}

using nlohmann::json;
constexpr std::int64_t LONG_7 = 7;

// Only the Missing row gets its default without a warning; a key that is present but doesn't fit
// gives the default and a warning. For a long, 3.0 becomes 3 because nothing is lost, 2.5 is
// refused, and 18446744073709551615 lies above the int64_t maximum of 9223372036854775807.
INSTANTIATE_TEST_SUITE_P(
    Values, RemoteConfigLookupTest,
    ::testing::Values(
        LookupCase{"Double", {{"F_START_LEVEL", 2.5}}, "F_START_LEVEL", 0.0, 2.5, false},
        LookupCase{"WholeNumberForDouble", {{"F_START_LEVEL", 2}}, "F_START_LEVEL", 0.0, 2.0, false},
        LookupCase{"Bool", {{"B_ARROW_SNAPPING", false}}, "B_ARROW_SNAPPING", true, false, false},
        LookupCase{"Text", {{"S_STOP_ATTACK", "1,0"}}, "S_STOP_ATTACK", std::string("x"), std::string("1,0"), false},
        LookupCase{"Long", {{"I_WINS", -4}}, "I_WINS", LONG_7, std::int64_t{-4}, false},
        LookupCase{"IntegralDoubleForLong", {{"I_WINS", 3.0}}, "I_WINS", LONG_7, std::int64_t{3}, false},
        LookupCase{"Missing", json::object(), "F_START_LEVEL", 1.5, 1.5, false},
        LookupCase{"FractionForLong", {{"I_WINS", 2.5}}, "I_WINS", LONG_7, LONG_7, true},
        LookupCase{"LongOutOfRange", {{"I_WINS", 18446744073709551615ULL}}, "I_WINS", LONG_7, LONG_7, true},
        LookupCase{"TextForBool", {{"B_UNIT_GROWTH", "false"}}, "B_UNIT_GROWTH", true, true, true},
        LookupCase{"NumberForBool", {{"B_UNIT_GROWTH", 0}}, "B_UNIT_GROWTH", true, true, true},
        LookupCase{"NumberForText", {{"S_COUNTER_ATTACK", 0.5}}, "S_COUNTER_ATTACK", std::string("0"), std::string("0"), true},
        LookupCase{"TextForDouble", {{"F_START_LEVEL", "2"}}, "F_START_LEVEL", 0.0, 0.0, true},
        LookupCase{"Null", {{"F_START_LEVEL", nullptr}}, "F_START_LEVEL", 1.0, 1.0, true},
        LookupCase{"List", {{"S_STOP_ATTACK", json::array({1, 0})}}, "S_STOP_ATTACK", std::string("d"), std::string("d"), true},
        // Keys without a known prefix keep their JSON type and answer lookups of a fitting one.
        LookupCase{"UnprefixedWholeAsDouble", {{"LIMIT", 4}}, "LIMIT", 0.0, 4.0, false},
        LookupCase{"UnprefixedWholeAsLong", {{"LIMIT", 4}}, "LIMIT", LONG_7, std::int64_t{4}, false},
        LookupCase{"UnprefixedTextAsBool", {{"MODE", "on"}}, "MODE", false, false, true},
        // A lookup of the wrong type for a prefixed key is a caller's mistake; it gets the default.
        LookupCase{"DoubleAskedAsBool", {{"F_START_LEVEL", 2.5}}, "F_START_LEVEL", true, true, true}));

TEST(RemoteConfig, ATextLiteralDefaultAsksForText) {
    const RemoteConfig config = RemoteConfig::FromJson({{"S_COUNTER_ATTACK", "0.4"}}, "remote.json");
    // A string literal converts to bool by a built-in conversion, which C++ ranks above the
    // user-defined one to std::string, so an overload set could quietly pick bool here. The
    // assertion catches that at compile time.
    static_assert(std::is_same_v<decltype(config.Get("S_COUNTER_ATTACK", "0")), std::string>);
    EXPECT_EQ(config.Get("S_COUNTER_ATTACK", "0"), "0.4");
}

TEST(RemoteConfig, ReadsAFile) {
    testing::TempDir dir;
    const std::string path = dir.Write("remote.json", R"({"F_START_LEVEL": 2.5, "B_ARROW_SNAPPING": false})");
    const RemoteConfig config = RemoteConfig::FromFile(path);
    EXPECT_EQ(config.Size(), 2u);
    EXPECT_EQ(config.Get("F_START_LEVEL", 0.0), 2.5);
}

struct BadFileCase {
    const char* name;
    const char* text;  // nullptr: no file at all
};

std::ostream& operator<<(std::ostream& out, const BadFileCase& c) { return out << c.name; }

class RemoteConfigBadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(RemoteConfigBadFileTest, IsReportedAndGivesNoValues) {
    testing::TempDir dir;
    // File only builds the path, so the nullptr case leaves nothing on disk, while an empty text
    // still creates a file of zero bytes.
    const std::string path = GetParam().text ? dir.Write("remote.json", GetParam().text) : dir.File("remote.json");
    LogCapture log;
    const RemoteConfig config = RemoteConfig::FromFile(path);
    EXPECT_EQ(config.Size(), 0u);
    EXPECT_EQ(config.Get("F_START_LEVEL", 1.5), 1.5);
    EXPECT_TRUE(log.Contains(path));
    EXPECT_TRUE(log.Contains("keeps its default"));
}

INSTANTIATE_TEST_SUITE_P(Files, RemoteConfigBadFileTest,
                         ::testing::Values(BadFileCase{"Missing", nullptr}, BadFileCase{"NotJson", "{\"F_START_LEVEL\": "},
                                           BadFileCase{"NotAnObject", "[1, 2]"}, BadFileCase{"Empty", ""}));

}  // namespace
}  // namespace cf
