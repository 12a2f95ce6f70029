#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace cf {

// A fingerprint of a content folder: every regular file under it, by its path relative to the
// folder and its bytes (64-bit FNV-1a over the files in path order). Two folders that play alike
// hash alike wherever they lie; a changed byte, a renamed or an added file changes it.
class ContentHash {
public:
    ContentHash() = delete;

    static std::uint64_t Of(const std::filesystem::path& folder);
    // Sixteen hex digits, for messages.
    static std::string Text(std::uint64_t hash);
};

}  // namespace cf
