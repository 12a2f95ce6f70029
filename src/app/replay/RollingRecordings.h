#pragma once

#include <filesystem>

namespace cf {

// The window's own recordings of its last few runs, in a "replays" folder beside the save:
// run-1.cfreplay is the newest, run-2.cfreplay the one before, and so on up to KEPT. A player
// who hits a fault sends them in.
class RollingRecordings {
public:
    static constexpr int KEPT = 3;

    RollingRecordings() = delete;

    // The folder beside the save at `prefsPath`.
    static std::filesystem::path Folder(const std::filesystem::path& prefsPath);
    static std::filesystem::path File(const std::filesystem::path& folder, int age);
    // Moves each kept run one place older, drops the oldest, and gives the path for the new run.
    static std::filesystem::path Next(const std::filesystem::path& folder);
};

}  // namespace cf
