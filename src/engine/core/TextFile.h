#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace cf {

// The whole text of a file, or why it could not be read.
struct TextFileRead {
    std::optional<std::string> Text;
    // When there is no text: "is a folder, not a file", "can't open: <reason>",
    // "can't read: <reason>" or "is larger than 64 MiB"; callers put the path (and what named it) in front.
    std::string Error;

    explicit operator bool() const { return Text.has_value(); }
};

// Reads files of outside input (content, scripts, remote values). A folder opens as a stream on
// Linux and reads as nothing, which would pass as an empty file: it is refused by name instead.
TextFileRead ReadTextFile(const std::filesystem::path& path);

}  // namespace cf
