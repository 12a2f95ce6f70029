#pragma once

#include <vector>

#include "engine/tween/TweenHandle.h"

namespace cf {

// A group of running animations that are stopped together: the bonus window's idle pulse and
// rim timer of one showing, say.
//
// Lifetime: owned by whoever started the animations; it does not stop them when it goes, so
// the owner disposes it (the animations are also linked to the objects they move).
class TweensDisposables {
public:
    void Add(TweenHandle tween) { _tweens.push_back(std::move(tween)); }

    // Stops every animation where it stands, without completion callbacks, and empties the
    // group. Animations that ended already are skipped.
    void Dispose();

    bool IsEmpty() const { return _tweens.empty(); }

private:
    std::vector<TweenHandle> _tweens;
};

}  // namespace cf
