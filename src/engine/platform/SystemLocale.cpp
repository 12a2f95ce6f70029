/*
 * Copies the first of SDL's preferred locales, leaving out its country part.
 */
#include "engine/platform/SystemLocale.h"

#include <cctype>

#include <SDL.h>

namespace cf {

std::string SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language;
    if (locales && locales[0].language) language = locales[0].language;
    SDL_free(locales);
    // tolower is undefined for negative values other than EOF.
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

}  // namespace cf
