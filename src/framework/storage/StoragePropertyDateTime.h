#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/reactive/BehaviorSubject.h"
#include "engine/reactive/Observable.h"
#include "framework/storage/IStorageProperty.h"
#include "framework/storage/UniversalSortableTime.h"

namespace cf {

// A stored UTC date-time, saved as universal sortable text ("2024-03-05 07:08:09Z").
//
// Setting saves first and then publishes the property on OnChanged, always, also when the value
// is unchanged. A missing or unreadable saved text loads as the current time. Before Load there
// is no key and no OnChanged stream: setting then is kept in memory and reported, nothing more.
//
// Not copyable or movable: OnChanged hands out a pointer to the property itself.
class StoragePropertyDateTime : public IStorageProperty {
public:
    // The current UTC time; the device clock unless a test gives another.
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit StoragePropertyDateTime(StorageMode mode = StorageMode::Persistent,
                                     Clock utcNow = [] { return std::chrono::system_clock::now(); });
    StoragePropertyDateTime(const StoragePropertyDateTime&) = delete;
    StoragePropertyDateTime& operator=(const StoragePropertyDateTime&) = delete;

    // Replays the property at once, then on every set. Never emits before Load.
    Observable<const StoragePropertyDateTime*> OnChanged() const;

    UtcTime Value() const { return _value; }
    void SetValue(UtcTime value);
    // Sets the current UTC time, to the second.
    void SetToNow();

    bool IsDebug() const { return _debug; }
    const std::string& PropertyName() const { return _propertyName; }

    void Load(std::string_view propertyName, PrefsStore& prefs) override;

private:
    UtcTime Now() const;
    UtcTime LoadDateTime() const;
    void Save();

    std::unique_ptr<BehaviorSubject<const StoragePropertyDateTime*>> _onChanged;
    bool _debug;
    UtcTime _value{};
    std::string _propertyName;
    PrefsStore* _prefs = nullptr;
    Clock _utcNow;
};

}  // namespace cf
