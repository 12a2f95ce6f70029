/*
 * Checks the messages for JSON files that can't be opened, parsed or accepted. Parsing takes text
 * plus a name to report, loading takes a path and reports under it, and both return a document or
 * an error. Syntax errors carry line and column, while problems with the content carry a JSON
 * pointer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/json/JsonField.h"
#include "engine/json/JsonFile.h"

namespace cf {
namespace {

TEST(JsonFile, SyntaxErrorsNameTheFileLineAndColumn) {
    struct Case {
        std::string text;
        const char* prefix;  // the error starts with it
    };
    // In the nesting case the first bracket of "b" is at column 20 and the root object is already
    // level 1. The 256th bracket would therefore be level 257, at column 19 + 256 = 275. The four
    // brackets inside the string don't count.
    const Case cases[] = {
        {"{\"a\": 1,\n \"b\" 2}", "levels/level_03.json:2:6: syntax error while parsing object separator"},
        {"{\"a\": [1, 2,\n\n  ]", "levels/level_03.json:3:3: syntax error while parsing value"},
        {"", "levels/level_03.json:1:1: syntax error while parsing value - unexpected end of input"},
        {"{\"a\": 1", "levels/level_03.json:1:8: syntax error while parsing object"},
        // Numbers past a double's range point at the number, not past it.
        {"{\"a\": 1,\n \"b\": 1e400}", "levels/level_03.json:2:7: number overflow parsing '1e400'"},
        {"[-1e999]", "levels/level_03.json:1:2: number overflow parsing '-1e999'"},
        {"{\"a\": \"[[[[\", \"b\": " + std::string(300, '[') + std::string(300, ']') + "}",
         "levels/level_03.json:1:275: nested more than 256 levels deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto result = JsonFile::Parse(c.text, "levels/level_03.json");
        EXPECT_FALSE(result);
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix; the library's wording after it is left open.
        EXPECT_EQ(result.Error.rfind(c.prefix, 0), 0u) << result.Error;
    }
}

TEST(JsonFile, LoadsAFileOrSaysWhyNot) {
    auto folder = std::filesystem::path(testing::TempDir());
    auto good = folder / "cf-json-good.json";
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(good) << "{\"cells\": [{\"power\": 3}]}";
    auto result = JsonFile::Load(good);
    ASSERT_TRUE(result) << result.Error;
    EXPECT_EQ((*result.Document)["cells"][0]["power"], 3);
    std::filesystem::remove(good);

    auto missing = JsonFile::Load(folder / "cf-json-missing.json");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.Error, (folder / "cf-json-missing.json").string() + ": can't open: No such file or directory");

    // A folder opens as a stream and would read as an empty document.
    auto asFolder = JsonFile::Load(folder);
    EXPECT_FALSE(asFolder);
    EXPECT_EQ(asFolder.Error, folder.string() + ": is a folder, not a file");
}

TEST(JsonFile, ProblemsReadAsFileThenPointer) {
    JsonPointer power("/cells/2/power");
    EXPECT_EQ(JsonFile::Problem("levels/level_03.json", power, "must be >= 0"),
              "levels/level_03.json: /cells/2/power: must be >= 0");
    // An empty pointer means the whole document, and its part of the message is dropped.
    EXPECT_EQ(JsonFile::Problem("levels/level_03.json", JsonPointer(), "must be an object"),
              "levels/level_03.json: must be an object");
    // The error's text already begins with its pointer, so this form adds only the file name.
    EXPECT_EQ(JsonFile::Problem("levels/level_03.json", JsonValueError(power / "x", "must be a string").what()),
              "levels/level_03.json: /cells/2/power/x: must be a string");
}

}  // namespace
}  // namespace cf
