/*
 * Holds a float in a reactive property and gives the base class access to it, together with the
 * preference calls that read and write it.
 */
#pragma once

#include "framework/storage/BaseStorageProperty.h"

namespace cf {

// A stored 32-bit real, saved as a preferences real.
class StoragePropertyFloat : public BaseStorageProperty<float> {
public:
    explicit StoragePropertyFloat(float authored = 0.0f, StorageMode mode = StorageMode::Persistent)
        : BaseStorageProperty(mode), _property(authored) {}

protected:
    ReactiveProperty<float>& Property() override { return _property; }
    const ReactiveProperty<float>& Property() const override { return _property; }
    // The value held now is the fallback, so the authored one is offered until something sets
    // another.
    float LoadPropertyValue() override { return Prefs().GetFloat(PropertyName(), _property.Value()); }
    void SavePropertyValue() override { Prefs().SetFloat(PropertyName(), _property.Value()); }

private:
    ReactiveProperty<float> _property;
};

}  // namespace cf
