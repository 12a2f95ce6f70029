#pragma once

#include "framework/storage/BaseStorageProperty.h"

namespace cf {

// A stored flag, saved as a preferences integer: 1 for true, 0 for false. Any saved integer
// above 0 reads as true, so 5 is true and -1 is false.
class StoragePropertyBool : public BaseStorageProperty<bool> {
public:
    explicit StoragePropertyBool(bool authored = false, StorageMode mode = StorageMode::Persistent)
        : BaseStorageProperty(mode), _property(authored) {}

protected:
    ReactiveProperty<bool>& Property() override { return _property; }
    const ReactiveProperty<bool>& Property() const override { return _property; }
    bool LoadPropertyValue() override { return Prefs().GetInt(PropertyName(), _property.Value() ? 1 : 0) > 0; }
    void SavePropertyValue() override { Prefs().SetInt(PropertyName(), _property.Value() ? 1 : 0); }

private:
    ReactiveProperty<bool> _property;
};

}  // namespace cf
