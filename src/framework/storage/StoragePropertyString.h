/*
 * Holds a text in a reactive property and gives the base class access to it, together with the
 * preference calls that read and write it.
 */
#pragma once

#include <string>

#include "framework/storage/BaseStorageProperty.h"

namespace cf {

// A stored text, saved as a preferences string.
class StoragePropertyString : public BaseStorageProperty<std::string> {
public:
    explicit StoragePropertyString(std::string authored = {}, StorageMode mode = StorageMode::Persistent)
        : BaseStorageProperty(mode), _property(std::move(authored)) {}

protected:
    ReactiveProperty<std::string>& Property() override { return _property; }
    const ReactiveProperty<std::string>& Property() const override { return _property; }
    // The value held now is the fallback, so an authored text is offered until something sets
    // another one.
    std::string LoadPropertyValue() override { return Prefs().GetString(PropertyName(), _property.Value()); }
    void SavePropertyValue() override { Prefs().SetString(PropertyName(), _property.Value()); }

private:
    ReactiveProperty<std::string> _property;
};

}  // namespace cf
