#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Disposable.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/storage/IStorageProperty.h"
#include "framework/storage/StorageReports.h"

namespace cf {

// A stored scalar: an observable value written to the preferences store on every set.
//
// Setting notifies the subscribers first (only when the value changed) and then writes the
// store (always, also an unchanged value). A write that fails is logged by the store and
// otherwise ignored. Before Load the property holds its authored value and has no key; it must
// not be set then (a set is kept in memory and reported, not saved).
//
// Not copyable or movable: subscriptions and the storage that loaded it refer to it.
template <class T>
class BaseStorageProperty : public IStorageProperty, public IReadOnlyReactiveProperty<T> {
public:
    BaseStorageProperty(const BaseStorageProperty&) = delete;
    BaseStorageProperty& operator=(const BaseStorageProperty&) = delete;

    bool IsDebug() const { return _debug; }
    // The key; empty until Load.
    const std::string& PropertyName() const { return _propertyName; }

    const T& Value() const override { return Property().Value(); }

    virtual void SetValue(T value) {
        Property().SetValue(std::move(value));
        if (_debug) return;
        if (!_prefs) {
            StorageReports::ChangedBeforeLoad("value");
            return;
        }
        SavePropertyValue();
    }

    virtual bool HasValue() const { return true; }

    // The observer gets the current value at once, then every change.
    Disposable Subscribe(std::function<void(const T&)> observer) const override {
        return Property().Subscribe(std::move(observer));
    }

    Observable<T> AsObservable() const override { return Property().AsObservable(); }

    void Load(std::string_view propertyName, PrefsStore& prefs) override {
        _propertyName = StorageKeyOf(propertyName);
        _prefs = &prefs;
        if (!_debug) Property().SetValue(LoadPropertyValue());
    }

protected:
    explicit BaseStorageProperty(StorageMode mode) : _debug(mode == StorageMode::Debug) {}

    virtual ReactiveProperty<T>& Property() = 0;
    virtual const ReactiveProperty<T>& Property() const = 0;
    // The saved value, or the current (authored) one when the key is missing.
    virtual T LoadPropertyValue() = 0;
    // Writes the current value under PropertyName().
    virtual void SavePropertyValue() = 0;

    PrefsStore& Prefs() const { return *_prefs; }

private:
    bool _debug;
    std::string _propertyName;
    PrefsStore* _prefs = nullptr;
};

}  // namespace cf
