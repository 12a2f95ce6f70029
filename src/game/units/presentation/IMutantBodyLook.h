#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

namespace cf {

class ShapePen;
struct BattlePalette;
struct BodyPaint;

// A look that draws a stack's body in place of the shapes of its power band (a player skin).
// Put it on the stack's object as a component; the stack's view finds it when it starts, and
// hands a copy to the fallen bodies on death, so the look may go with the stack.
class IMutantBodyLook {
public:
    virtual ~IMutantBodyLook() = default;

    // Draws the body with its feet at `feet` (screen pixels), `height` pixels tall before the
    // pose's squash, in the pose, colour, face and opacity of `body`, as MutantBodyPainter does;
    // `outlineWidth` 0 draws no outline.
    virtual void PaintBody(ShapePen& pen, glm::vec2 feet, float height, const BodyPaint& body,
                           const BattlePalette& palette, float outlineWidth) const = 0;
    // How far above the feet the look reaches (a hat, a halo), in body heights: the room its
    // sprites are made with.
    virtual float Top() const = 0;
    // Twice the look's reach to either side of the feet, in body heights.
    virtual float Width() const = 0;
    // Equal for looks that draw alike: part of the key of the sprites they are drawn into.
    virtual std::uint64_t LookKey() const = 0;
    virtual std::shared_ptr<const IMutantBodyLook> CopyLook() const = 0;
};

}  // namespace cf
