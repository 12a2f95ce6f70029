#include "engine/loop/UpdateList.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace cf {

UpdateList::~UpdateList() {
    // By index: releasing a callback's captures may run code that adds to this list.
    for (std::size_t i = 0; i < _records.size(); ++i) _records[i]->Cancel();
}

Disposable UpdateList::Add(Callback callback) {
    if (!callback) {
        Log::Warning("UpdateList.Add: empty callback ignored");
        return {};
    }
    auto record = std::make_shared<Record>(std::move(callback));
    _records.push_back(record);
    return detail::CancelHandle(record);
}

void UpdateList::Run(const Time& time) {
    if (_running) {
        Log::Error("UpdateList.Run called from inside a per-frame callback; ignored");
        return;
    }
    _running = true;
    // Walking by index up to the count at the start keeps additions for next frame and stays
    // valid when a callback adds (and the vector reallocates).
    const std::size_t count = _records.size();
    for (std::size_t i = 0; i < count; ++i) {
        Record& record = *_records[i];
        if (record.active) record.Call("A per-frame callback threw", time);
    }
    _running = false;
    DropCancelled();
}

std::size_t UpdateList::Count() const {
    return static_cast<std::size_t>(std::count_if(_records.begin(), _records.end(), [](const auto& record) { return record->active; }));
}

void UpdateList::DropCancelled() {
    std::erase_if(_records, [](const auto& record) { return !record->active; });
}

}  // namespace cf
