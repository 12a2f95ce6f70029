#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/economy/SkinLook.h"

namespace cf {

// The skin a player's stack wears, on the stack's object: put on the skin's stack template and
// copied with it, so every stack made from the template carries it for its view to read.
class SkinLookComponent final : public Component {
public:
    explicit SkinLookComponent(const SkinLook& look) : _look(look) {}

    const SkinLook& Look() const { return _look; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SkinLookComponent>(*this); }

private:
    SkinLook _look;
};

}  // namespace cf
