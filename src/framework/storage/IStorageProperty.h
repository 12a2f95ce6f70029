#pragma once

#include <string>
#include <string_view>

namespace cf {

class PrefsStore;

// Whether a stored value is kept in the preferences store. Debug values keep their authored
// value for the whole run and live in memory only: they never read or write the store.
enum class StorageMode {
    Persistent,
    Debug,
};

// A value of a game storage that is saved under its own key in the preferences store.
class IStorageProperty {
public:
    virtual ~IStorageProperty() = default;

    // Gives the property its key (the field name upper-cased, see StorageKeyOf) and reads its
    // saved value. From then on it reads and writes `prefs`, which must outlive it.
    virtual void Load(std::string_view propertyName, PrefsStore& prefs) = 0;

protected:
    IStorageProperty() = default;
    IStorageProperty(const IStorageProperty&) = default;
    IStorageProperty& operator=(const IStorageProperty&) = default;
};

// The key of a field: its name upper-cased by ASCII rules, the same on every locale
// ("LevelIndex" is "LEVELINDEX"). Names that differ only in case share a key.
inline std::string StorageKeyOf(std::string_view fieldName) {
    std::string key(fieldName);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

}  // namespace cf
