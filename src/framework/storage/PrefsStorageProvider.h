#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonSerializer.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/storage/IStorageProvider.h"
#include "framework/storage/StoredText.h"

namespace cf {

// Keeps a record as JSON text under the key StorageName in the preferences store, which must
// outlive the provider.
template <class T>
class PrefsStorageProvider : public IStorageProvider<T> {
public:
    PrefsStorageProvider(std::string storageName, PrefsStore& prefs)
        : _storageName(std::move(storageName)), _prefs(prefs) {}

    const std::string& StorageName() const override { return _storageName; }

    // A text that is no such record counts as no record (the module then starts a new one),
    // with a warning, since the old one is replaced at the next save.
    std::optional<T> Load() override {
        if (!_prefs.HasKey(_storageName)) return std::nullopt;
        auto data = JsonSerializer::FromJson<T>(_prefs.GetString(_storageName, ""));
        if (!data) StorageReports::UnreadableData(_storageName);
        return data;
    }

    void Save(const T& data) override {
        StoredText::Save(&_prefs, _storageName, [&] { return JsonSerializer::ToJson(data); });
    }

private:
    std::string _storageName;
    PrefsStore& _prefs;
};

}  // namespace cf
