#pragma once

#include <exception>
#include <string>

#include "engine/json/JsonSerializer.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/storage/StorageReports.h"

namespace cf {

// Saving and loading the values that are stored as text (date-times, lists, dictionaries).
namespace StoredText {

// Writes the text that `makeText` gives under `key`. Any failure, in making the text or in the
// store, is logged as "Can`t save data in <key>" and the run goes on; the store then still holds
// the previous text.
template <class MakeText>
void Save(PrefsStore* prefs, const std::string& key, MakeText makeText) {
    bool saved = false;
    try {
        saved = prefs && prefs->SetString(key, makeText());
    } catch (const std::exception&) {
        saved = false;
    }
    if (!saved) StorageReports::CantSave(key);
}

// The record stored as JSON under `key`, or a new one when the key is missing or its text is
// not such a record. A text that is there but unreadable (a save edited or damaged from
// outside) is reported as a warning naming the key; it stays until the value is next saved.
// Parsing itself is JsonSerializer::FromJson, a plain function of the text.
template <class T>
T LoadJson(const PrefsStore& prefs, const std::string& key) {
    if (!prefs.HasKey(key)) return T{};
    auto value = JsonSerializer::FromJson<T>(prefs.GetString(key, ""));
    if (value) return std::move(*value);
    StorageReports::Unreadable(key);
    return T{};
}

}  // namespace StoredText
}  // namespace cf
