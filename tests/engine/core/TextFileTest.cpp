#include "engine/core/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace cf {
namespace {

// A folder opens as a stream and reads as nothing; a device never ends. Both must be refused,
// not read as an empty or an endless file.
TEST(TextFile, RefusesWhatIsNoOrdinaryFile) {
    struct Case {
        std::filesystem::path Path;
        const char* Error;
    };
    const Case cases[] = {
        {std::filesystem::temp_directory_path(), "is a folder, not a file"},
        {"/nonexistent/cellfront/file.json", "can't open: No such file or directory"},
        {"/dev/zero", "is larger than 64 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path.string());
        const TextFileRead read = ReadTextFile(c.Path);
        EXPECT_FALSE(read);
        EXPECT_EQ(read.Error, c.Error);
    }
}

}  // namespace
}  // namespace cf
