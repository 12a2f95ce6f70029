#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/OffsetPath.h"
#include "engine/tween/TweenCore.h"

namespace cf::detail {

// Applies an offset to the rest value that was read at the start.
using OffsetApplier = std::function<void(const glm::vec3&)>;

// Plays an OffsetPath (a punch or a shake) around a rest value. `begin` is called when the
// tween starts: it reads the rest value and returns what applies an offset to it. The ease
// shapes every segment; the tween ends exactly at rest.
class OffsetPathTween final : public TweenCore {
public:
    OffsetPathTween(TweenRunner& runner, std::function<OffsetApplier()> begin, OffsetPath path, double duration);

protected:
    void Startup() override { _apply = _begin(); }
    void Render(double content, bool fireCallbacks) override;

private:
    glm::vec3 OffsetAt(double time) const;

    std::function<OffsetApplier()> _begin;
    OffsetApplier _apply;
    OffsetPath _path;
};

}  // namespace cf::detail
