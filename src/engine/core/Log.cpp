/*
 * Sends log lines through one shared spdlog logger, to stderr and, while one is open, a file. The
 * logger is built on first use, and OpenFile, CloseFile and LogCapture work by changing its list
 * of sinks. spdlog doesn't lock that list, so no other thread may be logging while it changes.
 */
#include "engine/core/Log.h"

#include <memory>
#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace cf {
namespace {

struct Sinks {
    std::shared_ptr<spdlog::logger> logger;
    // The file sink also held in the logger's list, kept here so CloseFile can find it; null when
    // no file is open.
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> file;

    Sinks() {
        auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        logger = std::make_shared<spdlog::logger>("cellfront", console);
        logger->set_pattern("[%l] %v");
        logger->set_level(spdlog::level::info);
        // The same level as the threshold above, so each line that passes is flushed at once.
        logger->flush_on(spdlog::level::info);
    }
};

Sinks& State() {
    static Sinks sinks;
    return sinks;
}

}  // namespace

namespace Log {

bool OpenFile(const std::string& path) {
    // At most one file is open; the earlier one is dropped even if the new one fails to open.
    CloseFile();
    try {
        // `true` empties an existing file.
        auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        State().logger->sinks().push_back(file);
        State().file = file;
        return true;
    } catch (const spdlog::spdlog_ex& ex) {
        Error(fmt::format("Can't open the log file '{}': {}", path, ex.what()));
        return false;
    }
}

void CloseFile() {
    auto& state = State();
    if (!state.file) return;
    auto& sinks = state.logger->sinks();
    std::erase(sinks, state.file);
    state.file.reset();
}

// Passed as an argument, never as the format string, so braces in messages stay text.
void Info(std::string_view message) { State().logger->info("{}", message); }
void Warning(std::string_view message) { State().logger->warn("{}", message); }
void Error(std::string_view message) { State().logger->error("{}", message); }

}  // namespace Log

struct LogCapture::Sink final : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;

protected:
    // Called by base_sink with its mutex held. The payload is only a view, so its text is copied.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) { State().logger->sinks().push_back(_sink); }

LogCapture::~LogCapture() {
    // Typed like the list's elements; erasing compares pointers, so other captures stay.
    std::shared_ptr<spdlog::sinks::sink> mine = _sink;
    std::erase(State().logger->sinks(), mine);
}

const std::vector<std::string>& LogCapture::Lines() const { return _sink->lines; }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : _sink->lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace cf
