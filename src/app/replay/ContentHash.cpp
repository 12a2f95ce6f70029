#include "app/replay/ContentHash.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace cf {
namespace {

constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325ull;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3ull;

void Mix(std::uint64_t& hash, const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= FNV_PRIME;
    }
}

}  // namespace

std::uint64_t ContentHash::Of(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        // The iterator's paths begin with the folder's, so the name within it needs no look at
        // the disk (relative() resolves every part of every path through the file system).
        if (it->is_regular_file(error)) files.push_back(it->path().lexically_relative(folder).generic_string());
    std::sort(files.begin(), files.end());
    std::uint64_t hash = FNV_OFFSET;
    std::vector<char> buffer(64 * 1024);
    for (const std::string& name : files) {
        // The name's end is marked so that "ab"+"c" and "a"+"bc" differ.
        Mix(hash, name.c_str(), name.size() + 1);
        std::ifstream in(folder / name, std::ios::binary);
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            Mix(hash, buffer.data(), static_cast<std::size_t>(in.gcount()));
        }
        Mix(hash, "", 1);
    }
    return hash;
}

std::string ContentHash::Text(std::uint64_t hash) { return fmt::format("{:016x}", hash); }

}  // namespace cf
