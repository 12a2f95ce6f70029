/*
 * Switches the confetti object on before playing and clears the pieces before switching it off, so
 * nothing is left in the air between two shows.
 */
#include "game/frontend/hud/ConfettiVFX.h"

#include "game/frontend/hud/ConfettiParticles.h"

namespace cf {

ConfettiParticles* ConfettiVFX::Particle() {
    if (!_particle) _particle = OwnerComponent<ConfettiParticles>();
    return _particle;
}

void ConfettiVFX::Show() {
    SetOwnerActive(true);
    if (ConfettiParticles* particle = Particle()) particle->Play();
}

void ConfettiVFX::Hide() {
    if (ConfettiParticles* particle = Particle()) particle->Stop();
    SetOwnerActive(false);
}

}  // namespace cf
