#pragma once

#include <optional>
#include <string>

namespace cf {

// Where a StorageModule keeps its record.
template <class T>
class IStorageProvider {
public:
    virtual ~IStorageProvider() = default;

    virtual const std::string& StorageName() const = 0;
    // The saved record, or nothing when there is none (or none that can be read).
    virtual std::optional<T> Load() = 0;
    virtual void Save(const T& data) = 0;
};

}  // namespace cf
