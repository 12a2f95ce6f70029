#pragma once

#include <filesystem>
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
