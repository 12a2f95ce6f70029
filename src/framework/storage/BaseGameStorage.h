#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/IStorageProperty.h"

namespace cf {

class PrefsStore;
class BaseGameStorage;

// Declares a stored field of a game storage and registers it under its own name, in
// declaration order:
//     CF_STORAGE_FIELD(StoragePropertyInt, LevelIndex, 0);   // key "LEVELINDEX", authored 0
// The name is written once, so the key cannot drift from the field.
#define CF_STORAGE_FIELD(Type, Name, ...) \
    Type Name{__VA_ARGS__};               \
    ::cf::StorageFieldRegistration _storageField##Name { *this, #Name, Name }

// A game's saved state: a class derived from this one declares its values with
// CF_STORAGE_FIELD. Load gives every declared field its key (the upper-cased field name) and
// loads it, in declaration order, then calls ValidateProperties().
//
// Not copyable or movable: it keeps references to its own fields. The PrefsStore given to
// Load must outlive it (values are written through to it for as long as they live).
class BaseGameStorage {
public:
    BaseGameStorage(const BaseGameStorage&) = delete;
    BaseGameStorage& operator=(const BaseGameStorage&) = delete;
    virtual ~BaseGameStorage() = default;

    // An exception from a property's Load stops the loading and is passed on.
    void Load(PrefsStore& prefs);

protected:
    BaseGameStorage() = default;

    // Runs after every field is loaded; the game fixes up its values here.
    virtual void ValidateProperties() {}

private:
    friend class StorageFieldRegistration;

    struct Field {
        std::string name;
        IStorageProperty* property;
    };
    std::vector<Field> _fields;
};

// Adds one field to its storage as the storage is constructed; made by CF_STORAGE_FIELD only.
class StorageFieldRegistration {
public:
    StorageFieldRegistration(BaseGameStorage& storage, std::string_view name, IStorageProperty& property) {
        storage._fields.push_back({std::string(name), &property});
    }
};

}  // namespace cf
