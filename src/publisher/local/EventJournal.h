#pragma once

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "publisher/zl/TjManager.h"

namespace cf {

// One analytics or statistics event as the journal writes it.
struct JournalEvent {
    std::string Receiver;  // "PellHub" or "TjManager"
    std::string Kind;      // "progression", "design", "custom" or "level"
    std::string Event;     // the event's name as the game sent it
    nlohmann::ordered_json Values = nlohmann::ordered_json::object();
    Zl::TjAttributes Attributes;
};

// Appends every analytics and statistics event to a file (--analytics FILE), one JSON object per
// line: {"receiver", "kind", "event", "values", "attributes"}. Each line is flushed as it is
// written, so a killed process keeps every line it wrote. Without a file it records nothing.
// Owned by the publisher services for the whole run.
class EventJournal {
public:
    // Records nothing.
    EventJournal() = default;
    // Opens `path` for appending; when that fails it says so and records nothing.
    explicit EventJournal(const std::string& path);

    bool IsRecording() const { return _file.is_open(); }
    void Append(const JournalEvent& event);

private:
    std::string _path;
    std::ofstream _file;
    bool _writeFailed = false;
};

}  // namespace cf
