#pragma once

#include "framework/storage/IStorageMigrationsProvider.h"

namespace cf {

// Runs a record's migrations in the provider's order. Each runs when its Version is at least
// the record's Version as it is at that moment, so a migration that raises the Version skips
// the ones it has made unnecessary.
template <class T>
class StorageMigrations {
public:
    explicit StorageMigrations(IStorageMigrationsProvider<T>& migrationsProvider)
        : _migrationsProvider(migrationsProvider) {}

    void Migrate(T& data) {
        for (IStorageMigrator<T>& migrator : _migrationsProvider.GetMigrations())
            if (migrator.Version() >= data.Version) migrator.Migrate(data);
    }

private:
    IStorageMigrationsProvider<T>& _migrationsProvider;
};

}  // namespace cf
