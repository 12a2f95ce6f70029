#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "publisher/TempDir.h"

namespace cf::testing {

inline std::filesystem::path FixturesDir() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "game" / "fixtures";
}

// The game's own content folder.
inline std::filesystem::path ShippedContent() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

// Bytes this process has read through read calls so far (Linux's /proc/self/io), to show
// what a load reads more than once; 0 where the system doesn't say.
inline std::uint64_t BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

// The bytes of the data files (JSON and XML) of a content folder: those in its "levels"
// folder, or all the others.
inline std::uintmax_t DataBytes(const std::filesystem::path& folder, bool inLevels) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".json" && extension != ".xml")) continue;
        const bool level = entry.path().parent_path().filename() == "levels";
        if (level == inLevels) bytes += entry.file_size();
    }
    return bytes;
}

// A content folder in a temporary place: the small sound fixture (content_base) with the files
// of the fault fixture `fault` (content_<fault>, holding only what differs) laid over it.
class ContentCopy {
public:
    explicit ContentCopy(std::initializer_list<std::string_view> faults = {}) {
        namespace fs = std::filesystem;
        const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(FixturesDir() / "content_base", _dir.Path(), options);
        for (std::string_view fault : faults)
            fs::copy(FixturesDir() / ("content_" + std::string(fault)), _dir.Path(), options);
    }

    const std::filesystem::path& Path() const { return _dir.Path(); }

private:
    TempDir _dir;
};

}  // namespace cf::testing
