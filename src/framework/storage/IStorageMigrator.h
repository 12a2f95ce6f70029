#pragma once

namespace cf {

// One step of bringing a saved record up to date. It runs when its Version is at least the
// record's Version, and usually raises the record's Version.
template <class T>
class IStorageMigrator {
public:
    virtual ~IStorageMigrator() = default;

    virtual int Version() const = 0;
    virtual void Migrate(T& data) = 0;
};

}  // namespace cf
