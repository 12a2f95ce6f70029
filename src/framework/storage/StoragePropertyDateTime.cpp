/*
 * Keeps a date-time as text under the field's key and announces each set. Load creates the
 * subject, whose presence marks the property as loaded; before that, OnChanged gives a default
 * observable and a set stays in memory.
 */
#include "framework/storage/StoragePropertyDateTime.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/storage/StoredText.h"

namespace cf {

StoragePropertyDateTime::StoragePropertyDateTime(StorageMode mode, Clock utcNow)
    : _debug(mode == StorageMode::Debug), _utcNow(std::move(utcNow)) {}

Observable<const StoragePropertyDateTime*> StoragePropertyDateTime::OnChanged() const {
    return _onChanged ? _onChanged->AsObservable() : Observable<const StoragePropertyDateTime*>();
}

void StoragePropertyDateTime::SetValue(UtcTime value) {
    _value = value;
    if (!_onChanged) {
        Log::Error("A stored date-time was set before it was loaded; it is not saved");
        return;
    }
    // Observers run after the save attempt; setting an equal value saves and announces again.
    if (!_debug) Save();
    _onChanged->OnNext(this);
}

void StoragePropertyDateTime::SetToNow() { SetValue(Now()); }

void StoragePropertyDateTime::Load(std::string_view propertyName, PrefsStore& prefs) {
    _propertyName = StorageKeyOf(propertyName);
    _prefs = &prefs;
    _value = _debug ? Now() : LoadDateTime();
    // Created once _value is ready, because a BehaviorSubject hands its current item to new
    // subscribers at once.
    _onChanged = std::make_unique<BehaviorSubject<const StoragePropertyDateTime*>>(this);
}

// Rounds down to whole seconds: 12:00:05.9 becomes 12:00:05.
UtcTime StoragePropertyDateTime::Now() const { return std::chrono::floor<std::chrono::seconds>(_utcNow()); }

UtcTime StoragePropertyDateTime::LoadDateTime() const {
    auto parsed = UniversalSortableTime::Parse(_prefs->GetString(_propertyName, ""));
    // Text that does not parse gives the current time, which Load does not write back.
    return parsed ? *parsed : Now();
}

void StoragePropertyDateTime::Save() {
    StoredText::Save(_prefs, _propertyName, [this] {
        auto text = UniversalSortableTime::Format(_value);
        if (!text) throw std::range_error("no universal sortable form");
        return *text;
    });
}

}  // namespace cf
