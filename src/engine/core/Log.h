#pragma once

#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include <fmt/format.h>

namespace cf {

// The engine's log: log, warning and error lines to stderr and, once OpenFile() is called, to a
// file too. Messages are plain text; colour tags such as "<color=blue>" are kept as written.
namespace Log {

// Adds a file sink (for --log FILE). Returns false with a message on stderr when it can't open.
bool OpenFile(const std::string& path);
// Drops the file sink; lines go to stderr only.
void CloseFile();

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

template <class... Args>
void Infof(fmt::format_string<Args...> format, Args&&... args) { Info(fmt::format(format, std::forward<Args>(args)...)); }
template <class... Args>
void Warningf(fmt::format_string<Args...> format, Args&&... args) { Warning(fmt::format(format, std::forward<Args>(args)...)); }
template <class... Args>
void Errorf(fmt::format_string<Args...> format, Args&&... args) { Error(fmt::format(format, std::forward<Args>(args)...)); }

}  // namespace Log

// Records every line logged while it lives (level and message, without decoration), so tests
// and tools can check what was reported. Captures nest; each sees the lines of its own life.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    const std::vector<std::string>& Lines() const;
    // True when some line contains `text`.
    bool Contains(std::string_view text) const;

private:
    struct Sink;
    std::shared_ptr<Sink> _sink;
};

}  // namespace cf
