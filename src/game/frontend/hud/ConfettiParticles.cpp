/*
 * Runs a burst of paper pieces as a small particle simulation. Play only resets the counters; the
 * per-frame callback added on attach drives Simulate, which turns elapsed time into launches,
 * moves the pieces and drops the expired ones. Draw then turns each survivor into a four-cornered
 * polygon. Positions are kept relative to the rectangle, so Draw adds the box's minimum corner
 * before it applies the screen transform.
 */
#include "game/frontend/hud/ConfettiParticles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/loop/UpdateList.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/ShapeBatch.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"

namespace cf {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float FADE_SHARE = 0.25f;  // of its life, at the end, a piece fades out

}  // namespace

ConfettiParticles::ConfettiParticles(const ConfettiSettings& settings, std::vector<Color> colors, Random& random,
                                     UpdateList& updates)
    : UiGraphic(false), _settings(settings), _colors(std::move(colors)), _random(random), _updates(updates) {
    // NewPiece picks an index into this list, so it must hold at least one colour.
    if (_colors.empty()) _colors.push_back(Colors::White);
    // A negative count would turn into a huge size in the cast, hence the clamp. One burst never
    // holds more than this many pieces, because Play clears the list first.
    _pieces.reserve(static_cast<std::size_t>(std::max(settings.Pieces, 0)));
}

void ConfettiParticles::OnAttach() {
    UiGraphic::OnAttach();
    _updates
        .Add([this](const Time& time) {
            // While the object is inactive no time is passed on, so a burst freezes and later
            // resumes where it stood.
            if (Owner().ActiveInHierarchy()) Simulate(static_cast<float>(time.UnscaledDeltaTime()));
        })
        .AddTo(OwnerLifetime());
}

void ConfettiParticles::Play() {
    _pieces.clear();
    _toEmit = std::max(_settings.Pieces, 0);
    _emitCredit = 0.0f;
}

void ConfettiParticles::Stop() {
    _pieces.clear();
    _toEmit = 0;
    _emitCredit = 0.0f;
}

void ConfettiParticles::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    if (_toEmit > 0) {
        // The fraction of a piece left over is carried to the next step. With 100 pieces and a
        // 0.016 s step the credit is 5.33: five are fired and 0.33 stays.
        _emitCredit += static_cast<float>(_settings.Pieces) * seconds / EMIT_SECONDS;
        // Caps a long frame: a full second would earn 333 of 100 pieces, but only those still due
        // are fired.
        const int count = std::min(_toEmit, static_cast<int>(_emitCredit));
        _emitCredit -= static_cast<float>(count);
        _toEmit -= count;
        Emit(count);
    }
    // The exponential makes the slowdown independent of the frame rate: two half steps multiply to
    // the same factor as one whole step. With gravity added each step, the falling speed levels
    // off near Gravity / DRAG.
    const float drag = std::exp(-DRAG * seconds);
    for (Piece& piece : _pieces) {
        piece.Age += seconds;
        piece.Velocity.y -= _settings.Gravity * seconds;
        piece.Velocity *= drag;
        // The tumble catches the air: a piece sways sideways as it turns.
        piece.Position += (piece.Velocity + glm::vec2(std::sin(piece.Flip) * 60.0f, 0.0f)) * seconds;
        piece.Angle += piece.Spin * seconds;
        piece.Flip += piece.FlipSpeed * seconds;
    }
    // Pieces that remain have time left, so Draw sees a positive remainder.
    std::erase_if(_pieces, [](const Piece& piece) { return piece.Age >= piece.Life; });
}

void ConfettiParticles::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        _pieces.push_back(NewPiece(_nextFromLeft));
        // Play does not reset the side, so after an odd number of launches the next burst starts
        // from the other one.
        _nextFromLeft = !_nextFromLeft;
    }
}

ConfettiParticles::Piece ConfettiParticles::NewPiece(bool fromLeft) {
    const glm::vec2 size = Rect().Size();
    // Measured up from the horizontal; `side` mirrors the sideways part. At 60 degrees and speed
    // 1000 a piece gets 500 inward and 866 upward.
    const float angle = glm::radians(_random.Range(58.0f, 82.0f));
    const float speed = _settings.LaunchSpeed * _random.Range(0.5f, 1.0f);
    const float side = fromLeft ? 1.0f : -1.0f;
    Piece piece{};
    // Starts ten units outside the rectangle, so pieces fly in from beyond its edge.
    piece.Position = {fromLeft ? -10.0f : size.x + 10.0f, size.y * _random.Range(0.12f, 0.22f)};
    piece.Velocity = {side * std::cos(angle) * speed, std::sin(angle) * speed};
    piece.Size = {_random.Range(16.0f, 24.0f), _random.Range(9.0f, 14.0f)};
    piece.Angle = _random.Range(0.0f, 2.0f * PI);
    piece.Spin = _random.Range(-6.0f, 6.0f);
    piece.Flip = _random.Range(0.0f, 2.0f * PI);
    piece.FlipSpeed = _random.Range(5.0f, 11.0f);
    piece.Life = _settings.Lifetime * _random.Range(0.8f, 1.2f);
    piece.Paint = _colors[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_colors.size())))];
    return piece;
}

void ConfettiParticles::Draw(UiDrawContext& context, const glm::mat3& toScreen, float alpha) {
    if (_pieces.empty()) return;
    const Color tint = DrawColor(alpha);
    if (tint.A == 0) return;
    const UiBox box = Rect().LocalRect();
    ShapeBatch& batch = context.GetRenderer()->Shapes();
    for (const Piece& piece : _pieces) {
        // 1 is the face seen flat, 0 the edge, and negative values show the back.
        const float turn = std::cos(piece.Flip);
        // Its back is a little darker, and it thins to an edge as it tumbles.
        const float shade = turn >= 0.0f ? 1.0f : 0.78f;
        const float left = piece.Life - piece.Age;
        // A piece living 4 s stays opaque until 1 s is left; at 0.5 s left the factor is 0.5.
        const float fade = std::clamp(left / (piece.Life * FADE_SHARE), 0.0f, 1.0f);
        const glm::vec4 paint = piece.Paint.ToVec4() * glm::vec4(shade, shade, shade, fade) * tint.ToVec4();
        // Only the height follows the tumble, and never below a quarter, so a piece seen edge-on
        // does not vanish.
        const glm::vec2 half = piece.Size * glm::vec2(0.5f, 0.5f * std::max(std::abs(turn), 0.25f));
        const glm::vec2 across{std::cos(piece.Angle), std::sin(piece.Angle)};
        const glm::vec2 up{-across.y, across.x};
        const glm::vec2 center = box.Min + piece.Position;
        // The corners run in order around the outline; swapping two would make the polygon cross
        // itself.
        const std::array<glm::vec2, 4> corners{
            UiMatrix::Apply(toScreen, center - across * half.x - up * half.y),
            UiMatrix::Apply(toScreen, center + across * half.x - up * half.y),
            UiMatrix::Apply(toScreen, center + across * half.x + up * half.y),
            UiMatrix::Apply(toScreen, center - across * half.x + up * half.y)};
        batch.FillConvexPolygon(corners, Color::FromVec4(paint));
    }
}

}  // namespace cf
