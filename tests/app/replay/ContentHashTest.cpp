#include "app/replay/ContentHash.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "publisher/TempDir.h"

namespace cf {
namespace {

// A small content folder with a file in a subfolder.
struct HashedFolder {
    testing::TempDir dir;

    HashedFolder() {
        std::filesystem::create_directories(dir.Path() / "content" / "levels");
        dir.Write("content/camera.json", R"({"fov": 60})");
        dir.Write("content/levels/level_01.json", R"({"name": "first"})");
    }
    std::filesystem::path Content() const { return dir.Path() / "content"; }
};

// However the folder is named, the files in it are the same and so is the hash: a recording
// made with one spelling of the path replays with another.
TEST(ContentHash, IsTheSameHoweverTheFolderIsNamed) {
    const HashedFolder folder;
    const std::uint64_t plain = ContentHash::Of(folder.Content());
    for (const std::filesystem::path& named :
         {folder.dir.Path() / "content/", folder.dir.Path() / "content/levels/../../content", folder.dir.Path() / "./content"})
        EXPECT_EQ(ContentHash::Of(named), plain) << named;
}

TEST(ContentHash, ChangesWithAByteOrAName) {
    const HashedFolder folder;
    const std::uint64_t before = ContentHash::Of(folder.Content());
    folder.dir.Write("content/levels/level_01.json", R"({"name": "First"})");
    const std::uint64_t edited = ContentHash::Of(folder.Content());
    EXPECT_NE(edited, before);
    std::filesystem::rename(folder.Content() / "levels" / "level_01.json", folder.Content() / "levels" / "level_1.json");
    EXPECT_NE(ContentHash::Of(folder.Content()), edited);
}

TEST(ContentHash, OfACopyElsewhereIsTheSame) {
    const HashedFolder folder;
    const testing::TempDir elsewhere;
    std::filesystem::copy(folder.Content(), elsewhere.Path() / "copy", std::filesystem::copy_options::recursive);
    EXPECT_EQ(ContentHash::Of(elsewhere.Path() / "copy"), ContentHash::Of(folder.Content()));
}

}  // namespace
}  // namespace cf
