#pragma once

#include <glm/vec3.hpp>

namespace cf {

// One attack arrow on the ground: a shaft from the attacker end to the head at the target end,
// in the valid or the invalid (path blocked) material, fading out when it is short.
class CellArrow {
public:
    // `topArrowRadius`: how far short of the head point the shaft stops; `alphaDistance`: the
    // length from which the arrow is as opaque as `maxAlpha`. World units.
    CellArrow(float topArrowRadius, float alphaDistance, float maxAlpha)
        : _topArrowRadius(topArrowRadius), _alphaDistance(alphaDistance), _maxAlpha(maxAlpha) {}

    // Shows the arrow from `from` to `to`, head at `to`.
    void PointFromTo(const glm::vec3& from, const glm::vec3& to);
    // Changes the material only when the value differs.
    void SetValid(bool isValid);
    void Hide();

    bool IsActive() const { return _active; }
    bool IsValid() const { return _isValid; }
    // How often the material changed (a fresh copy each time it does).
    int MaterialChanges() const { return _materialChanges; }
    const glm::vec3& From() const { return _from; }
    const glm::vec3& Head() const { return _head; }
    // Where the shaft meets the head.
    const glm::vec3& ShaftEnd() const { return _shaftEnd; }
    // Opacity of the shaft and the head: maxAlpha x clamp01(length / alphaDistance).
    float Alpha() const { return _alpha; }

    static float AlphaFor(float length, float alphaDistance, float maxAlpha);

private:
    float _topArrowRadius;
    float _alphaDistance;
    float _maxAlpha;
    bool _active = false;
    bool _isValid = true;
    int _materialChanges = 0;
    glm::vec3 _from{0.0f};
    glm::vec3 _head{0.0f};
    glm::vec3 _shaftEnd{0.0f};
    float _alpha = 0.0f;
};

}  // namespace cf
