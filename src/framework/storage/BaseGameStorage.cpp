/*
 * Loads the registered fields in order, then validates, so fix-ups see loaded values.
 */
#include "framework/storage/BaseGameStorage.h"

namespace cf {

void BaseGameStorage::Load(PrefsStore& prefs) {
    for (const auto& field : _fields) field.property->Load(field.name, prefs);
    ValidateProperties();
}

}  // namespace cf
