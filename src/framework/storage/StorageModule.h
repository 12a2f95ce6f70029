#pragma once

#include <concepts>
#include <optional>
#include <utility>

#include "framework/storage/IStorageData.h"
#include "framework/storage/IStorageMigrationsProvider.h"
#include "framework/storage/IStorageProvider.h"
#include "framework/storage/StorageMigrations.h"

namespace cf {

// One record saved whole, brought up to date by migrations when it is loaded. The provider
// and the migrations provider must outlive the module.
template <class T>
    requires std::derived_from<T, IStorageData> && std::default_initializable<T>
class StorageModule {
public:
    StorageModule(IStorageProvider<T>& storageProvider, IStorageMigrationsProvider<T>& migrationsProvider)
        : _storageProvider(storageProvider), _migrationsProvider(migrationsProvider) {}

    // A new T until LoadData.
    T& Data() { return _data; }
    const T& Data() const { return _data; }

    // Loads the saved record, or starts a new one; migrates it either way. True when new.
    bool LoadData() {
        bool isNew = false;
        _data = Load(isNew);
        return isNew;
    }

    void SaveData() { _storageProvider.Save(_data); }

private:
    T Load(bool& isNew) {
        std::optional<T> loaded = _storageProvider.Load();
        isNew = !loaded;
        T data = loaded ? std::move(*loaded) : T{};
        StorageMigrations<T>(_migrationsProvider).Migrate(data);
        return data;
    }

    IStorageProvider<T>& _storageProvider;
    IStorageMigrationsProvider<T>& _migrationsProvider;
    T _data{};
};

}  // namespace cf
