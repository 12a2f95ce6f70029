/*
 * Checks strict conversion of JSON values to C++ types, and the serializer built on the same field
 * reads. A value that doesn't fit throws an error carrying a pointer to its place, and nested
 * reads extend that pointer. The serializer's reading side turns such failures into an empty
 * result, while its writing side lets the JSON library's exceptions through.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/JsonField.h"
#include "engine/json/JsonSerializer.h"

namespace cf {
namespace {

using nlohmann::json;

// Enums travel as their integer values, so Third is written as 2.
enum class Kind { First = 0, Second = 1, Third = 2 };

// What reading `text` as some type gives: the value's JSON again, or the error's what().
struct Case {
    const char* text;
    std::function<json(const json&)> read;
    std::string expected;  // dump of the value read, or "error: " + what()
};

// Hides the type T behind one signature so that a single table can hold cases of many types.
// Turning the result back into JSON shows what was really stored: "4" read as a float comes out as
// 4.0.
template <class T>
std::function<json(const json&)> ReadAs() {
    return [](const json& value) { return json(JsonField::As<T>(value)); };
}

TEST(JsonField, ConvertsStrictly) {
    // The integer cases sit on the limits and one past them. 18446744073709551615 fits an unsigned
    // 64-bit number, and a plain cast to the signed type would make it -1, so it must be refused.
    // 1e300 fits a double but not a float.
    const Case cases[] = {
        {"3", ReadAs<std::int32_t>(), "3"},
        {"-2147483648", ReadAs<std::int32_t>(), "-2147483648"},
        {"2147483648", ReadAs<std::int32_t>(), "error: must be an integer from -2147483648 to 2147483647"},
        {"-2147483649", ReadAs<std::int32_t>(), "error: must be an integer from -2147483648 to 2147483647"},
        {"2.7", ReadAs<std::int32_t>(), "error: must be an integer from -2147483648 to 2147483647"},
        {"\"3\"", ReadAs<std::int32_t>(), "error: must be an integer from -2147483648 to 2147483647"},
        {"-1", ReadAs<std::uint8_t>(), "error: must be an integer from 0 to 255"},
        {"18446744073709551615", ReadAs<std::int64_t>(),
         "error: must be an integer from -9223372036854775808 to 9223372036854775807"},
        {"2", ReadAs<Kind>(), "2"},
        {"2.5", ReadAs<float>(), "2.5"},
        {"4", ReadAs<float>(), "4.0"},
        {"1e300", ReadAs<float>(), "error: is too large"},
        {"true", ReadAs<bool>(), "true"},
        {"1", ReadAs<bool>(), "error: must be true or false"},
        {"\"x\"", ReadAs<std::string>(), "\"x\""},
        {"5", ReadAs<std::string>(), "error: must be a string"},
        {"[0,3]", ReadAs<std::vector<int>>(), "[0,3]"},
        {"[0,\"a\"]", ReadAs<std::vector<int>>(), "error: /1: must be an integer from -2147483648 to 2147483647"},
        {"{}", ReadAs<std::vector<int>>(), "error: must be an array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string got;
        try {
            got = c.read(json::parse(c.text)).dump();
        } catch (const JsonValueError& error) {
            got = std::string("error: ") + error.what();
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST(JsonField, ReadNamesTheMemberAndLeavesAbsentOnesAlone) {
    auto document = json::parse(R"({"cells":[{"power":1},{"power":2},{"power":"many"}],"name":null})");
    std::string name = "kept";
    // A null member counts as absent, just like the missing "title" below: both leave the variable
    // as it was.
    JsonField::Read(document, "name", name);
    JsonField::Read(document, "title", name);
    EXPECT_EQ(name, "kept");

    const auto& cells = document["cells"];
    int power = 0;
    try {
        for (std::size_t i = 0; i < cells.size(); ++i)
            JsonField::Read(cells[i], "power", power, JsonPointer("/cells") / i);
        // Reached only if no read threw; the loop is expected to leave at i = 2.
        FAIL() << "the third cell should not read";
    } catch (const JsonValueError& error) {
        EXPECT_EQ(error.At().to_string(), "/cells/2/power");
        // The value from the second cell: a failed read doesn't touch its destination.
        EXPECT_EQ(power, 2);
    }
    // Looking up a member in something other than an object is an error, not an absent member.
    EXPECT_THROW(JsonField::Read(json::parse("[1]"), "power", power), JsonValueError);
}

// The initial values show which members a text left out.
struct Record {
    int Version = 1;
    std::vector<Kind> Kinds;
    std::string Name = "default";
};

// The JSON library finds this function and from_json by argument lookup, so both must stay in the
// namespace of Record.
void to_json(json& out, const Record& record) {
    out = json{{"Version", record.Version}, {"Kinds", record.Kinds}, {"Name", record.Name}};
}

void from_json(const json& in, Record& record) {
    JsonField::Read(in, "Version", record.Version);
    JsonField::Read(in, "Kinds", record.Kinds);
    JsonField::Read(in, "Name", record.Name);
}

TEST(JsonSerializer, WritesCompactTextAndReadsLeniently) {
    // The library keeps object keys sorted, so Kinds comes first although Version is listed first
    // in to_json.
    EXPECT_EQ(JsonSerializer::ToJson(Record{3, {Kind::Third, Kind::First}, "a b"}),
              R"({"Kinds":[2,0],"Name":"a b","Version":3})");

    // Unknown members are ignored and absent ones keep their defaults.
    auto partial = JsonSerializer::FromJson<Record>(R"({"Version":4,"Extra":true})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->Version, 4);
    EXPECT_EQ(partial->Name, "default");

    // Broken syntax, a root that is no object and a member of the wrong type all end the same way:
    // no record and no exception.
    for (const char* bad : {"", "null", "{\"Version\":", "[1,2]", "{\"Version\":\"4\"}", "{\"Kinds\":[0,1.5]}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(JsonSerializer::FromJson<Record>(bad));
    }
}

// The byte 0xff can't occur in UTF-8, and the library refuses to write such a string.
TEST(JsonSerializer, TextThatIsNotUtf8HasNoJson) {
    EXPECT_THROW(JsonSerializer::ToJson(Record{1, {}, "\xff\xfe"}), nlohmann::json::exception);
}

}  // namespace
}  // namespace cf
