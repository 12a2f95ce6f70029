/*
 * Sends pooled coins from a start point to a counter on the canvas. Spread throws them out at once
 * over a disc, while SpreadQueue releases them one by one into a downward fan and collects them
 * together. Both take coins from MakeCoin and end each one with FlyIn, whose last step puts the
 * coin back for reuse. The returned sequences are all made by NewSequence and so share a clock and
 * a link to the owner.
 */
#include "game/economy/CoinsSpreaderUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/frontend/audio/AudioMrg.h"

namespace cf {

namespace {

// The fan of queued coins: directions between these two, both pointing down.
const glm::vec2 QUEUE_LEFT = glm::normalize(glm::vec2(-0.25f, -0.5f));
const glm::vec2 QUEUE_RIGHT = glm::normalize(glm::vec2(0.25f, -0.5f));
// Fractions of the width keep the fan in proportion on a canvas of another size.
constexpr float QUEUE_MIN_LENGTH = 0.15f;  // of the canvas width
constexpr float QUEUE_MAX_LENGTH = 0.25f;

}  // namespace

int CoinsSpreaderUI::FlyingCoinsFor(int reward) {
    // The division drops the remainder, and the clamp still gives a small reward the minimum
    // number of coins.
    return std::clamp(reward / COINS_PER_FLYING_COIN, MIN_FLYING_COINS, MAX_FLYING_COINS);
}

CoinsSpreaderUI::CoinsSpreaderUI(CoinsSpreaderParts parts, const CoinsSpreaderSettings& settings, TweenRunner& tweens,
                                 Random& random)
    : _coinTemplate(parts.CoinTemplate),
      _origRect(parts.OrigRect),
      _to(parts.To),
      _spreadRadius(settings.SpreadRadius),
      _moveDurationFactor(settings.MoveDurationFactor),
      _tweens(tweens),
      _random(random) {}

// Until a caller names another start, coins leave from _origRect.
void CoinsSpreaderUI::OnAttach() { _from = Handle<const UiRect>(&_origRect, _origRect.Owner().GetLifetime()); }

Sequence CoinsSpreaderUI::Spread(int count) {
    Sequence all = NewSequence();
    const glm::vec2 start = StartPoint();
    const float radius = _spreadRadius * CanvasSize().x;
    for (int i = 0; i < count; ++i) {
        const float angle = _random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // Area grows with the square of the radius, so a plain random distance would crowd the
        // middle. A value of 0.25 gives half the radius, which encloses a quarter of the disc.
        const float distance = std::sqrt(_random.Value());  // even over the disc
        const glm::vec2 scatter = start + glm::vec2(std::cos(angle), std::sin(angle)) * distance * radius;
        Flight coin = MakeCoin(start, true);
        Sequence flight = NewSequence();
        flight.Append(TweenCanvasPosition(_tweens, coin.Rect, scatter, SCATTER_SECONDS)).Append(FlyIn(coin, scatter));
        // Each flight is inserted at time zero, so the coins fly side by side and the whole lasts
        // as long as the slowest.
        all.Insert(0.0f, flight);
    }
    if (count > 0)
        if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::get_coin, false);
    return all;
}

Sequence CoinsSpreaderUI::Spread(const UiRect& from, int count) {
    // The start is remembered, so a later Spread or SpreadQueue without a position uses it again.
    _from = Handle<const UiRect>(&from, from.Owner().GetLifetime());
    return Spread(count);
}

Sequence CoinsSpreaderUI::Spread(glm::vec2 screenPos, int count) {
    _origRect.SetScreenPosition(screenPos);
    return Spread(_origRect, count);
}

Sequence CoinsSpreaderUI::SpreadQueue(int count, float spreadDuration) {
    Sequence all = NewSequence();
    // Returns before the division by count below; the caller still gets a sequence, just an empty
    // one.
    if (count <= 0) return all;
    const glm::vec2 start = StartPoint();
    const float width = CanvasSize().x;
    // Five coins over 1 second leave at 0, 0.2, 0.4, 0.6 and 0.8; the empty callback below then
    // marks the full second.
    const float step = std::max(spreadDuration, 0.0f) / static_cast<float>(count);
    Sequence scatter = NewSequence();
    Sequence collect = NewSequence();
    for (int i = 0; i < count; ++i) {
        // Made inactive, because the coin exists from now on but must not show at the start point
        // before its turn.
        Flight coin = MakeCoin(start, false);
        coin.Coin.SetLocalScale(glm::vec3(QUEUE_COIN_SCALE));
        const glm::vec2 direction = glm::mix(QUEUE_LEFT, QUEUE_RIGHT, _random.Value());
        const glm::vec2 point = start + direction * _random.Range(QUEUE_MIN_LENGTH, QUEUE_MAX_LENGTH) * width;
        const float at = step * static_cast<float>(i);
        // A callback may run after the coin's object is gone, so it holds a handle and checks it
        // instead of keeping a reference.
        const Handle<SceneObject> handle(&coin.Coin, coin.Coin.GetLifetime());
        scatter.InsertCallback(at, [handle] {
            if (SceneObject* object = handle.Get()) object->SetActive(true);
        });
        scatter.Insert(at, TweenCanvasPosition(_tweens, coin.Rect, point, SCATTER_SECONDS));
        collect.Insert(0.0f, FlyIn(coin, point));
    }
    // The trickle takes the whole duration even when the last coin's move ends earlier.
    scatter.InsertCallback(step * static_cast<float>(count), [] {});
    // Appending makes the collection wait for the last coin to settle; then they all set off
    // together and the nearest land first.
    all.Append(scatter).Append(collect);
    return all;
}

Sequence CoinsSpreaderUI::SpreadQueue(glm::vec2 screenPos, int count, float spreadDuration) {
    _origRect.SetScreenPosition(screenPos);
    _from = Handle<const UiRect>(&_origRect, _origRect.Owner().GetLifetime());
    return SpreadQueue(count, spreadDuration);
}

int CoinsSpreaderUI::FlyingCoins() const {
    int flying = 0;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        const auto* coin = Owner().GetChild(i).GetComponent<FlyingCoin>();
        // Coins resting in the pool may still be children of this object, so the flag decides, not
        // the child count.
        if (coin && coin->IsFlying()) ++flying;
    }
    return flying;
}

void CoinsSpreaderUI::OnDestroy() {
    // The pool is made on first use and is null if no coin was ever launched.
    if (_coins) _coins->Dispose();
}

CoinsSpreaderUI::Flight CoinsSpreaderUI::MakeCoin(glm::vec2 at, bool active) {
    FlyingCoin& flying = Coins().Pull();
    flying.TakeOff();
    SceneObject& coin = flying.Owner();
    coin.SetActive(active);
    // A coin back from the pool shrank away as it landed.
    coin.SetLocalScale(_coinTemplate.LocalScale());
    UiRect& rect = UiRect::On(coin);
    rect.SetCanvasPosition(at);
    return {coin, rect};
}

PeerPool<FlyingCoin>& CoinsSpreaderUI::Coins() {
    // The pool makes a coin under this object, where FlyingCoins looks for it.
    if (!_coins)
        _coins = std::make_unique<PeerPool<FlyingCoin>>(Owner(), [this]() -> FlyingCoin& {
            return Owner().GetScene().Instantiate(_coinTemplate, &Owner()).AddComponent<FlyingCoin>();
        });
    return *_coins;
}

Sequence CoinsSpreaderUI::FlyIn(Flight coin, glm::vec2 from) {
    const glm::vec2 counter = _to.CanvasPosition();
    // Time follows distance, so coins share one average speed of _moveDurationFactor canvas
    // heights per second. With a factor of 2 and a height of 1000, a distance of 500 takes 0.25
    // seconds. The counter's position is read here, before the flight starts, and is not followed
    // if it moves.
    const float seconds = glm::distance(from, counter) / (_moveDurationFactor * CanvasSize().y);
    const Handle<SceneObject> handle(&coin.Coin, coin.Coin.GetLifetime());
    Sequence flight = NewSequence();
    flight.Append(TweenCanvasPosition(_tweens, coin.Rect, counter, seconds).SetEase(Ease::InCubic))
        .Append(PunchScale(_tweens, coin.Coin, glm::vec3(PUNCH), PUNCH_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY))
        .Append(TweenScale(_tweens, coin.Coin, 0.0f, SHRINK_SECONDS))
        .AppendCallback([handle] {
            if (SceneObject* object = handle.Get())
                if (auto* landed = object->GetComponent<FlyingCoin>()) landed->PutBack();
        });
    return flight;
}

Sequence CoinsSpreaderUI::NewSequence() {
    Sequence sequence = _tweens.CreateSequence();
    // Unscaled time keeps the coins moving when game time is slowed or stopped.
    sequence.SetClock(Clock::Unscaled).SetLink(Owner());
    return sequence;
}

glm::vec2 CoinsSpreaderUI::StartPoint() const {
    const UiRect* from = _from.Get();
    // If the remembered rect has gone, the handle is empty and the coins leave from _origRect
    // instead.
    return (from ? *from : _origRect).CanvasPosition();
}

glm::vec2 CoinsSpreaderUI::CanvasSize() const {
    const Canvas* canvas = UiRect::On(Owner()).GetCanvas();
    // Outside a canvas the reference resolution stands in, so distances and durations still have a
    // size to scale by.
    return canvas ? canvas->Size() : Canvas::DEFAULT_REFERENCE_RESOLUTION;
}

}  // namespace cf
