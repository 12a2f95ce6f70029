#pragma once

#include <string>

namespace cf {

// The user's preferred language as a lower-case code ("zh", "en", ...); empty when the system
// doesn't say. Reads SDL's preferred locales anew at each call.
std::string SystemLanguage();

}  // namespace cf
