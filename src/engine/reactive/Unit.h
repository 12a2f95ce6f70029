#pragma once

namespace cf {

// The value of an event that carries no data (a click, a timer firing). All units are equal.
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace cf
