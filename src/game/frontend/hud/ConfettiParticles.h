#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"
#include "engine/ui/UiGraphic.h"
#include "game/frontend/hud/HudSettings.h"

namespace cf {

class Random;
class UpdateList;

// A particle effect of paper confetti drawn over the element's rectangle: Play() fires two
// cannons from the lower corners; the pieces fly up, tumble, flutter down and fade. It moves
// on real time while its object is active, by a per-frame callback tied to the object. The
// random source and the update list must outlive it. Takes no pointer input. Built by code;
// not copied with templates.
class ConfettiParticles : public UiGraphic {
public:
    static constexpr float EMIT_SECONDS = 0.3f;  // the cannons fire over this long
    static constexpr float DRAG = 1.8f;          // per second: how fast the air slows a piece

    ConfettiParticles(const ConfettiSettings& settings, std::vector<Color> colors, Random& random, UpdateList& updates);

    // Starts a new burst, dropping what is left of the last one.
    void Play();
    // Stops firing and clears every piece.
    void Stop();
    // Firing, or pieces still in the air.
    bool IsPlaying() const { return _toEmit > 0 || !_pieces.empty(); }
    std::size_t PieceCount() const { return _pieces.size(); }

    // Moves the effect on by `seconds`.
    void Simulate(float seconds);

    void Draw(UiDrawContext& context, const glm::mat3& toScreen, float alpha) override;
    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    struct Piece {
        glm::vec2 Position;  // canvas units from the rectangle's bottom-left corner
        glm::vec2 Velocity;  // canvas units per second
        glm::vec2 Size;      // canvas units
        float Angle;         // radians
        float Spin;          // radians per second
        float Flip;          // phase of the tumble that shows the piece's edge and back
        float FlipSpeed;     // radians per second
        float Age;           // seconds
        float Life;          // seconds
        Color Paint;
    };

    void Emit(int count);
    Piece NewPiece(bool fromLeft);

    ConfettiSettings _settings;
    std::vector<Color> _colors;
    Random& _random;
    UpdateList& _updates;
    std::vector<Piece> _pieces;
    int _toEmit = 0;          // pieces the cannons have yet to fire
    float _emitCredit = 0.0f; // pieces due but not yet fired
    bool _nextFromLeft = true;
};

}  // namespace cf
