#pragma once

#include "framework/storage/SerializableDictionary.h"
#include "game/frontend/localization/Language.h"
#include "game/frontend/localization/LanguageTextAsset.h"

namespace cf {

// The table of each supported language, in the order the configuration lists them.
class LanguageTextDictionary : public SerializableDictionary<Language, LanguageTextAsset> {};

}  // namespace cf
