#include "game/bonuses/ui/TweensDisposables.h"

#include <utility>

namespace cf {

void TweensDisposables::Dispose() {
    // Taken out first: a kill's callbacks may add to a new group of the same owner.
    std::vector<TweenHandle> tweens = std::exchange(_tweens, {});
    for (TweenHandle& tween : tweens) tween.Kill();
}

}  // namespace cf
