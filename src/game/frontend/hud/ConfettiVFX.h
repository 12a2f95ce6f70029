#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace cf {

class ConfettiParticles;

// The confetti of a won level: shows and plays the particle effect on its own object, and
// stops and hides it again. Built by code; not copied with templates.
class ConfettiVFX : public Component {
public:
    // Activates the object and fires a new burst.
    void Show();
    // Stops the effect and deactivates the object.
    void Hide();

    // The effect on the same object, found on first use; null when there is none.
    ConfettiParticles* Particle();

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    ConfettiParticles* _particle = nullptr;
};

}  // namespace cf
