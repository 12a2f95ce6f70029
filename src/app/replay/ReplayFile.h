#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "app/replay/ReplayRecording.h"

namespace cf {

// Opening a replay file for play.
class ReplayFile {
public:
    ReplayFile() = delete;

    // The recording in the file, or why it can't be played (unreadable, malformed, tampered),
    // naming the file and where in it.
    static std::variant<ReplayRecording, std::string> Load(const std::filesystem::path& path);
    // What keeps `header` from replaying on this build with this content (empty when nothing
    // does): another version, other content, or both, naming each side.
    static std::string Mismatch(const ReplayHeader& header, const std::filesystem::path& path, std::uint64_t contentHash);
};

}  // namespace cf
