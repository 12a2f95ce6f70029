#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/economy/SkinBodyLook.h"
#include "game/economy/SkinLook.h"
#include "game/units/presentation/IMutantBodyLook.h"

namespace cf {

// The skin a player's stack wears, on the stack's object: put on the skin's stack template and
// copied with it, so every stack made from the template carries it, and the stack's view finds
// it as the body to draw in place of its bands' shapes.
//
// Every copy shares the one SkinBodyLook made with the template (and the figures it keeps); a
// fallen body holds on to it after the stack is gone.
class SkinLookComponent final : public Component, public IMutantBodyLook {
public:
    explicit SkinLookComponent(const SkinLook& look) : _body(std::make_shared<const SkinBodyLook>(look)) {}

    const SkinLook& Look() const { return _body->Look(); }

    void PaintBody(ShapePen& pen, glm::vec2 feet, float height, const BodyPaint& body, const BattlePalette& palette,
                   float outlineWidth) const override {
        _body->PaintBody(pen, feet, height, body, palette, outlineWidth);
    }
    float Top() const override { return _body->Top(); }
    float Width() const override { return _body->Width(); }
    std::uint64_t LookKey() const override { return _body->LookKey(); }
    std::shared_ptr<const IMutantBodyLook> CopyLook() const override { return _body; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SkinLookComponent>(*this); }

private:
    std::shared_ptr<const SkinBodyLook> _body;  // never null
};

}  // namespace cf
