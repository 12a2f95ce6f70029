/*
 * Names the recordings kept beside the save and, through Next, frees the newest name for a run
 * about to start.
 */
#include "app/replay/RollingRecordings.h"

#include <string>
#include <system_error>

namespace cf {

std::filesystem::path RollingRecordings::Folder(const std::filesystem::path& prefsPath) {
    return prefsPath.parent_path() / "replays";
}

std::filesystem::path RollingRecordings::File(const std::filesystem::path& folder, int age) {
    return folder / ("run-" + std::to_string(age) + ".cfreplay");
}

std::filesystem::path RollingRecordings::Next(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::remove(File(folder, KEPT), ignored);
    // Oldest first, so that each name is free when its file moves: with KEPT at 3, run-2 becomes
    // run-3, then run-1 becomes run-2.
    for (int age = KEPT - 1; age >= 1; --age)
        if (std::filesystem::exists(File(folder, age), ignored))
            std::filesystem::rename(File(folder, age), File(folder, age + 1), ignored);
    return File(folder, 1);
}

}  // namespace cf
