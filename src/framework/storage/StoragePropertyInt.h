/*
 * Holds a 32-bit integer in a reactive property and gives the base class access to it, together
 * with the preference calls that read and write it.
 */
#pragma once

#include <cstdint>

#include "framework/storage/BaseStorageProperty.h"

namespace cf {

// A stored 32-bit integer, saved as a preferences integer.
class StoragePropertyInt : public BaseStorageProperty<std::int32_t> {
public:
    explicit StoragePropertyInt(std::int32_t authored = 0, StorageMode mode = StorageMode::Persistent)
        : BaseStorageProperty(mode), _property(authored) {}

protected:
    ReactiveProperty<std::int32_t>& Property() override { return _property; }
    const ReactiveProperty<std::int32_t>& Property() const override { return _property; }
    // The value held now is the fallback: a property authored with 5 and not set since passes 5
    // here.
    std::int32_t LoadPropertyValue() override { return Prefs().GetInt(PropertyName(), _property.Value()); }
    void SavePropertyValue() override { Prefs().SetInt(PropertyName(), _property.Value()); }

private:
    ReactiveProperty<std::int32_t> _property;
};

}  // namespace cf
