/*
 * Builds a fixed set of arrows, all hidden at first, and hands them out by a clamped index.
 */
#include "game/control/presentation/ArrowsContainer.h"

#include <algorithm>

namespace cf {

ArrowsContainer::ArrowsContainer(int arrowsCapacity, float topArrowRadius, float alphaDistance, float maxAlpha) {
    // At least one, so GetArrow always has an arrow to give.
    const int count = std::max(arrowsCapacity, 1);
    _arrows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        _arrows.emplace_back(topArrowRadius, alphaDistance, maxAlpha);
        _arrows.back().Hide();
    }
}

CellArrow& ArrowsContainer::GetArrow(int index) {
    // With 8 arrows, index 9 gives arrow 7 again, so the last caller to place it decides what it
    // shows.
    return _arrows[static_cast<std::size_t>(std::clamp(index, 0, ArrowsCount() - 1))];
}

void ArrowsContainer::HideAll() {
    for (CellArrow& arrow : _arrows) arrow.Hide();
}

}  // namespace cf
