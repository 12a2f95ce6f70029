#pragma once

#include <functional>

namespace cf {

// How a tween with several loops plays its passes.
enum class LoopType : unsigned char {
    Restart,  // every pass runs from the start again
    Yoyo,     // odd passes run backwards
};

// What a tween linked to a scene object reacts to.
enum class LinkBehaviour {
    KillOnDestroy,  // killed when the object is destroyed
    KillOnDisable,  // also killed (at the next Advance) once the object is inactive in the hierarchy
};

// Reads and writes the value a tween animates; called only while the tween runs.
template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

}  // namespace cf
