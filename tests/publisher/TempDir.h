/*
 * Gives a test its own scratch folder and small helpers to write files there and read them back.
 * Paths handed out are plain strings, so they are of use only while the TempDir lives.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace cf::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter = 0;
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for several objects within one process.
        _path = std::filesystem::temp_directory_path() / fmt::format("cf_publisher_{}_{}", ::getpid(), counter++);
        std::filesystem::create_directories(_path);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        // The error_code overload reports a failed removal here instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::string File(std::string_view name) const { return (_path / name).string(); }

    std::string Write(std::string_view name, std::string_view text) const {
        // The temporary stream is closed at the end of this statement, so the text is flushed
        // before the caller gets the path.
        std::ofstream(_path / name, std::ios::binary) << text;
        return File(name);
    }

    std::vector<std::string> Lines(std::string_view name) const {
        std::ifstream file(_path / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    // The whole file; empty when there is none.
    std::string Read(std::string_view name) const {
        std::ifstream file(_path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path _path;
};

}  // namespace cf::testing
