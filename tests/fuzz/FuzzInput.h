#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace cf::fuzz {

// The fuzzer's bytes as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The first byte picks one of `count` readers; the rest is that reader's input. Lets one target
// share its corpus and its coverage across readers of the same format.
struct Choice {
    unsigned Which = 0;
    std::string_view Rest;
};

inline Choice Choose(std::string_view text, unsigned count) {
    if (text.empty()) return {0, text};
    return {static_cast<unsigned char>(text.front()) % count, text.substr(1)};
}

// A folder of this process, for readers that take a path; made once, removed at exit.
class ScratchDir {
public:
    ScratchDir() : _path(std::filesystem::temp_directory_path() / ("cf_fuzz_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    // Writes `text` as the file `name` inside the folder and returns its path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const {
        const std::filesystem::path path = _path / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
        return path;
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace cf::fuzz
