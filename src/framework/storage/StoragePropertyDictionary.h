#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonSerializer.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "framework/storage/IStorageProperty.h"
#include "framework/storage/SerializableDictionary.h"
#include "framework/storage/StoredText.h"

namespace cf {

// A stored dictionary, saved whole as JSON text ({"keyData":[0,1],"valueData":[2,5]}) on every
// SetValue.
//
// SetValue saves first, then publishes the (key, value) pair on OnValueChanged, then the
// property on OnChanged. Both are plain streams: a subscriber sees only later events. Load
// publishes the property once on OnChanged (not in debug mode, where the authored dictionary
// stays). A missing or unreadable saved text loads as an empty dictionary.
//
// Not copyable or movable: OnChanged hands out a pointer to the property itself.
template <class TDictionary, class TKey, class TValue>
    requires std::derived_from<TDictionary, SerializableDictionary<TKey, TValue>> &&
             std::default_initializable<TDictionary>
class StoragePropertyDictionary : public IStorageProperty {
public:
    using KeyValue = std::pair<TKey, TValue>;

    explicit StoragePropertyDictionary(TDictionary authored = TDictionary{}, StorageMode mode = StorageMode::Persistent)
        : _debug(mode == StorageMode::Debug), _dictionary(std::move(authored)) {}
    StoragePropertyDictionary(const StoragePropertyDictionary&) = delete;
    StoragePropertyDictionary& operator=(const StoragePropertyDictionary&) = delete;

    Observable<const StoragePropertyDictionary*> OnChanged() const { return _onChanged.AsObservable(); }
    Observable<KeyValue> OnValueChanged() const { return _onValueChanged.AsObservable(); }

    // True and the value when the key is present; otherwise false and TValue{}.
    bool TryGetValue(const TKey& key, TValue& value) const { return _dictionary.TryGetValue(key, value); }

    void SetValue(const TKey& key, TValue value) {
        _dictionary.Set(key, value);
        if (!_debug) {
            if (_prefs)
                Save();
            else
                StorageReports::ChangedBeforeLoad("dictionary");
        }
        _onValueChanged.OnNext(KeyValue(key, std::move(value)));
        _onChanged.OnNext(this);
    }

    std::vector<TValue> Values() const { return _dictionary.Values(); }
    const TDictionary& Dictionary() const { return _dictionary; }

    bool IsDebug() const { return _debug; }
    const std::string& PropertyName() const { return _propertyName; }

    void Load(std::string_view propertyName, PrefsStore& prefs) override {
        _propertyName = StorageKeyOf(propertyName);
        _prefs = &prefs;
        if (_debug) return;
        _dictionary = LoadDictionary();
        _onChanged.OnNext(this);
    }

private:
    TDictionary LoadDictionary() const { return StoredText::LoadJson<TDictionary>(*_prefs, _propertyName); }

    void Save() {
        StoredText::Save(_prefs, _propertyName, [this] { return JsonSerializer::ToJson(_dictionary); });
    }

    Subject<const StoragePropertyDictionary*> _onChanged;
    Subject<KeyValue> _onValueChanged;
    bool _debug;
    TDictionary _dictionary;
    std::string _propertyName;
    PrefsStore* _prefs = nullptr;
};

}  // namespace cf
