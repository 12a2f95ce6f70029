#pragma once

namespace cf {

// The version of this build, as the project states it ("1.0.0"): what a replay must match.
const char* BuildVersion();

}  // namespace cf
