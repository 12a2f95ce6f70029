/*
 * Returns the version string that the build defines as a macro.
 */
#include "app/replay/BuildVersion.h"

#ifndef CF_VERSION
#error "CF_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace cf {

const char* BuildVersion() { return CF_VERSION; }

}  // namespace cf
