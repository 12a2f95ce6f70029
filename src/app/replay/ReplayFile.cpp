/*
 * Reads a replay file into memory and judges whether it fits this build. Load hands the bytes to
 * ReplayFormat::Read, which checks them; Mismatch is a separate step on the loaded header, as Load
 * compares neither version nor content.
 */
#include "app/replay/ReplayFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "app/replay/BuildVersion.h"
#include "app/replay/ContentHash.h"
#include "app/replay/ReplayFormat.h"

namespace cf {

namespace {

// Far beyond a day of play (a busy hour is a few megabytes); a larger file is no recording.
constexpr std::uintmax_t MAX_FILE_BYTES = 512ull * 1024 * 1024;

}  // namespace

std::variant<ReplayRecording, std::string> ReplayFile::Load(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // If the size can't be had, the open below decides and gives the message. The limit comes
    // first because the whole file is then held in memory.
    if (!error && size > MAX_FILE_BYTES)
        return fmt::format("{}: {} bytes is more than the {} a recording may have", path.string(), size, MAX_FILE_BYTES);
    std::ifstream in(path, std::ios::binary);
    if (!in) return fmt::format("{}: can't be read", path.string());
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reaching the end is no error here; bad() is set when a read itself breaks off.
    if (in.bad()) return fmt::format("{}: can't be read", path.string());
    return ReplayFormat::Read(bytes, path.string());
}

std::string ReplayFile::Mismatch(const ReplayHeader& header, const std::filesystem::path& path, std::uint64_t contentHash) {
    std::string problems;
    if (header.Version != BuildVersion())
        problems += fmt::format("\n  it was recorded by cellfront {}, this is cellfront {}", header.Version, BuildVersion());
    if (header.ContentHash != contentHash)
        problems += fmt::format("\n  it was recorded with other content (content hash {}, this content folder's is {})",
                                ContentHash::Text(header.ContentHash), ContentHash::Text(contentHash));
    // Gathered first, so that a recording differing in both gets both lines.
    if (problems.empty()) return {};
    return fmt::format("{} can't be replayed here, it would not play the same game:{}", path.string(), problems);
}

}  // namespace cf
