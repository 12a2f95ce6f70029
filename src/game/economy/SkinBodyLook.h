#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/economy/SkinFigure.h"
#include "game/economy/SkinLook.h"
#include "game/units/presentation/IMutantBodyLook.h"

namespace cf {

// A skin worn on the battlefield: the skin's figure (the same shapes as its picture in the skin
// window and the shop) filled with the stack's team colour and drawn in the stack's pose, fall
// and opacity. The skin's eyes show while the stack lives and looks about; the team's own face
// takes their place for the happy squint and on death (sunglasses stay on for the squint).
// The same body shows at every power band: the band only sets its size.
//
// A value shared by every stack made from one skin's template and by their fallen bodies; the
// figures it builds for the team colours it meets are kept, so drawing allocates nothing once
// warm. Used on the main thread only.
class SkinBodyLook final : public IMutantBodyLook {
public:
    explicit SkinBodyLook(const SkinLook& look);

    const SkinLook& Look() const { return _look; }

    void PaintBody(ShapePen& pen, glm::vec2 feet, float height, const BodyPaint& body, const BattlePalette& palette,
                   float outlineWidth) const override;
    float Top() const override { return _top; }
    float Width() const override { return _width; }
    std::uint64_t LookKey() const override { return _key; }
    std::shared_ptr<const IMutantBodyLook> CopyLook() const override;

    // The figure for a team colour and the battle's face colours, built on first use.
    const SkinFigure& FigureFor(Color teamColor, const BattlePalette& palette) const;

private:
    struct Built {
        SkinFigureColors Colors;
        SkinFigure Figure;
    };

    SkinLook _look;
    float _top = 1.0f;    // body heights
    float _width = 1.0f;  // body heights
    std::uint64_t _key = 0;
    mutable std::vector<Built> _figures;
    mutable std::vector<glm::vec2> _scratch;
};

}  // namespace cf
