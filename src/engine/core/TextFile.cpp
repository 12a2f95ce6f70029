#include "engine/core/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace cf {
namespace {

// Far above any file of ours; a device such as /dev/zero named as a level would never end.
constexpr std::size_t MAX_BYTES = std::size_t{64} << 20;

}  // namespace

TextFileRead ReadTextFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return {std::nullopt, "is a folder, not a file"};
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return {std::nullopt, std::string("can't open: ") + std::strerror(errno)};
    std::string text;
    char buffer[1 << 14];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, file.get())) {
        text.append(buffer, read);
        if (text.size() > MAX_BYTES) return {std::nullopt, "is larger than 64 MiB"};
    }
    if (std::ferror(file.get())) return {std::nullopt, std::string("can't read: ") + std::strerror(errno)};
    return {std::move(text), {}};
}

}  // namespace cf
