#pragma once

#include <cstdint>

namespace cf {

// How a skin may be had.
enum class SkinLockerType : std::int32_t {
    Default = 0,  // never locked; obtained in the shop
    Level = 1,    // offered at the win of one level, in the shop after it
};

}  // namespace cf
