/*
 * Keeps one arrow's geometry, opacity and material state; PointFromTo derives the shaft's end and
 * the opacity from the two ends.
 */
#include "game/control/presentation/CellArrow.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace cf {

float CellArrow::AlphaFor(float length, float alphaDistance, float maxAlpha) {
    if (!(alphaDistance > 0.0f)) return maxAlpha;
    // With a distance of 2 and a maximum of 0.95, a length of 1 gives 0.475.
    return maxAlpha * std::clamp(length / alphaDistance, 0.0f, 1.0f);
}

void CellArrow::PointFromTo(const glm::vec3& from, const glm::vec3& to) {
    _active = true;
    _from = from;
    _head = to;
    const glm::vec3 along = to - from;
    const float length = glm::length(along);
    const glm::vec3 d = length > 1e-6f ? along / length : glm::vec3(0.0f);
    _shaftEnd = to - d * _topArrowRadius;
    _alpha = AlphaFor(length, _alphaDistance, _maxAlpha);
}

void CellArrow::SetValid(bool isValid) {
    if (_isValid == isValid) return;
    _isValid = isValid;
    ++_materialChanges;
}

void CellArrow::Hide() {
    PointFromTo(glm::vec3(0.0f), glm::vec3(0.0f));
    // Must follow PointFromTo, which marks the arrow active.
    _active = false;
}

}  // namespace cf
