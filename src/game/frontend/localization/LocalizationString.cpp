/*
 * Looks the key up through the current LocalizationService on every call, keeping no text of its
 * own.
 */
#include "game/frontend/localization/LocalizationString.h"

#include "engine/core/Log.h"
#include "game/frontend/localization/LocalizationService.h"

namespace cf {

std::string LocalizationString::Value() const {
    if (LocalizationService* service = LocalizationService::Instance()) return service->GetText(_key);
    Log::Errorf("No localization service in the scene for the text {}", _key);
    return LocalizationService::MISSING_TEXT;
}

}  // namespace cf
