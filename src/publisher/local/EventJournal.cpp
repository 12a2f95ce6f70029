/*
 * Writes events to an append-only stream, one compact JSON object per line; a journal whose file
 * did not open turns Append into a no-op.
 */
#include "publisher/local/EventJournal.h"

#include "engine/core/Log.h"

namespace cf {

EventJournal::EventJournal(const std::string& path) : _path(path), _file(path, std::ios::app | std::ios::binary) {
    if (!_file) {
        Log::Errorf("Analytics file '{}' cannot be opened for appending; events are not recorded.", path);
        _file = std::ofstream();
    }
}

void EventJournal::Append(const JournalEvent& event) {
    if (!_file.is_open()) return;
    nlohmann::ordered_json attributes = nlohmann::ordered_json::object();
    // Line breaks inside names and values are escaped by the JSON writer, so one event stays on
    // one line.
    for (const auto& [name, value] : event.Attributes) attributes[name] = value;
    const nlohmann::ordered_json line = {
        {"receiver", event.Receiver}, {"kind", event.Kind}, {"event", event.Event},
        {"values", event.Values},     {"attributes", attributes},
    };
    // Invalid UTF-8 in a name is written replaced rather than thrown.
    _file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    _file.flush();
    if (!_file && !_writeFailed) {
        // The flag keeps a failing file from logging the same error again at every later event.
        _writeFailed = true;
        Log::Errorf("Analytics file '{}' could not be written; later events may be lost.", _path);
    }
}

}  // namespace cf
