/*
 * Turns storage failures into log lines at two levels: errors where a change was not saved,
 * warnings where saved data could not be read.
 */
#include "framework/storage/StorageReports.h"

#include <string_view>

#include "engine/core/Log.h"

namespace cf::StorageReports {

void ChangedBeforeLoad(const char* kind) {
    // As a view, the comparison with "list" below is by characters; on the bare pointer it would
    // compare addresses.
    const std::string_view what = kind;
    // A list is added to; the others are set.
    Log::Errorf("A stored {} was {} before it was loaded; it is not saved", what, what == "list" ? "added to" : "set");
}

void CantSave(const std::string& key) { Log::Error("Can`t save data in " + key); }

void Unreadable(const std::string& key) {
    Log::Warning("The stored value '" + key +
                 "' is not readable; it starts empty, and the stored text stays until the value is next saved");
}

void UnreadableData(const std::string& storageName) {
    Log::Warningf("The data saved in {} can't be read; it is replaced by new data", storageName);
}

}  // namespace cf::StorageReports
