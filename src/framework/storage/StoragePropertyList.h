#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonSerializer.h"
#include "engine/reactive/BehaviorSubject.h"
#include "engine/reactive/Observable.h"
#include "framework/storage/IStorageProperty.h"
#include "framework/storage/SerializedList.h"
#include "framework/storage/StoredText.h"

namespace cf {

// A stored list that only grows, saved whole as JSON text ({"_list":[0,3]}) on every Add.
//
// Add saves first and then publishes the property on OnChanged. A missing or unreadable saved
// text loads as an empty list. Before Load there is no key and no OnChanged stream: an Add then
// is kept in memory and reported, nothing more.
//
// Not copyable or movable: OnChanged hands out a pointer to the property itself.
template <class TList, class TValue>
    requires std::derived_from<TList, SerializedList<TValue>> && std::default_initializable<TList> &&
             std::equality_comparable<TValue>
class StoragePropertyList : public IStorageProperty {
public:
    explicit StoragePropertyList(TList authored = TList{}, StorageMode mode = StorageMode::Persistent)
        : _debug(mode == StorageMode::Debug), _list(std::move(authored)) {}
    StoragePropertyList(const StoragePropertyList&) = delete;
    StoragePropertyList& operator=(const StoragePropertyList&) = delete;

    // Replays the property at once, then on every Add. Never emits before Load.
    Observable<const StoragePropertyList*> OnChanged() const {
        return _onChanged ? _onChanged->AsObservable() : Observable<const StoragePropertyList*>();
    }

    void Add(TValue value) {
        _list.List().push_back(std::move(value));
        if (!_onChanged) {
            StorageReports::ChangedBeforeLoad("list");
            return;
        }
        if (!_debug) Save();
        _onChanged->OnNext(this);
    }

    bool Contain(const TValue& value) const {
        const auto& items = _list.List();
        return std::find(items.begin(), items.end(), value) != items.end();
    }

    std::size_t Count() const { return _list.List().size(); }
    // The elements in the order they were added.
    const std::vector<TValue>& List() const { return _list.List(); }

    bool IsDebug() const { return _debug; }
    const std::string& PropertyName() const { return _propertyName; }

    void Load(std::string_view propertyName, PrefsStore& prefs) override {
        _propertyName = StorageKeyOf(propertyName);
        _prefs = &prefs;
        if (!_debug) _list = LoadList();
        _onChanged = std::make_unique<BehaviorSubject<const StoragePropertyList*>>(this);
    }

private:
    TList LoadList() const { return StoredText::LoadJson<TList>(*_prefs, _propertyName); }

    void Save() {
        StoredText::Save(_prefs, _propertyName, [this] { return JsonSerializer::ToJson(_list); });
    }

    std::unique_ptr<BehaviorSubject<const StoragePropertyList*>> _onChanged;
    bool _debug;
    TList _list;
    std::string _propertyName;
    PrefsStore* _prefs = nullptr;
};

}  // namespace cf
