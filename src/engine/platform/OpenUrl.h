#pragma once

#include <string>

namespace cf {

// Opens the address in the system's browser or handler. False, with the reason logged, when it
// can't.
bool OpenUrl(const std::string& url);

}  // namespace cf
