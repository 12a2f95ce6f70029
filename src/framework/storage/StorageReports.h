#pragma once

#include <string>

namespace cf::StorageReports {

// The storage properties' log lines, kept out of line so that reading a stored value does not
// pull the log's header into every reader.

// A property of `kind` ("value", "list", "dictionary") changed before Load(); nothing is saved.
void ChangedBeforeLoad(const char* kind);
// "Can`t save data in <key>".
void CantSave(const std::string& key);
// A stored text under `key` that is not a readable record; it starts empty.
void Unreadable(const std::string& key);
// The data of the storage `storageName` could not be read and is replaced.
void UnreadableData(const std::string& storageName);

}  // namespace cf::StorageReports
