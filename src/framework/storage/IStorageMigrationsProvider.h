#pragma once

#include <functional>
#include <vector>

#include "framework/storage/IStorageMigrator.h"

namespace cf {

// The migrations of a record, in the order they are to run. The provider owns the migrators;
// the references stay valid as long as it lives.
template <class T>
class IStorageMigrationsProvider {
public:
    virtual ~IStorageMigrationsProvider() = default;

    virtual std::vector<std::reference_wrapper<IStorageMigrator<T>>> GetMigrations() = 0;
};

}  // namespace cf
