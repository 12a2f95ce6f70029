#pragma once

#include <filesystem>
#include <string>

namespace cf {

// The folder of authored content: `requested` when given, otherwise the project's content
// folder (one with levels/ and localization/) found from the program's own location
// (build/<kind>/cellfront -> content/), otherwise ./content.
std::filesystem::path ContentRoot(const std::string& requested, const char* argv0);

}  // namespace cf
