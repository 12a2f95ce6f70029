#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "framework/pools/PeerPool.h"
#include "game/economy/FlyingCoin.h"
#include "game/economy/EconomySettings.h"

namespace cf {

class Random;
class SceneObject;
class TweenRunner;
class UiRect;

// What the flying coins are made of: the coin template (an inactive element copied for every
// coin), an auxiliary point moved to screen positions that coins start from, and the coin
// counter they fly to.
struct CoinsSpreaderParts {
    SceneObject& CoinTemplate;
    UiRect& OrigRect;
    const UiRect& To;
};

// Coins that fly from a point of the screen to the coin counter: a burst that scatters around
// the start and then flies in (rewards), or a queue that trickles out one coin after another and
// then flies in (units turned into coins). Every operation returns the animation's sequence, to
// which the caller attaches what follows the landing; the coins themselves change no amounts.
//
// Lifetime: on a full-canvas element above the windows; the coins are copies below it, each
// kept (inactive) in the spreader's pool when it has landed, for the next coins. Sequences run on real time and are tied to the spreader; the
// tween runner and the random source must outlive it. Built by code; not copied with templates.
class CoinsSpreaderUI : public Component {
public:
    static constexpr float SCATTER_SECONDS = 0.25f;  // the move out to a coin's scatter point
    static constexpr float PUNCH = 0.1f;             // the swell of a landing coin
    static constexpr float PUNCH_SECONDS = 0.1f;
    static constexpr int PUNCH_VIBRATO = 3;
    static constexpr float PUNCH_ELASTICITY = 1.0f;
    static constexpr float SHRINK_SECONDS = 0.2f;     // a landed coin shrinking away
    static constexpr float QUEUE_COIN_SCALE = 0.75f;  // queued coins are smaller
    static constexpr int COINS_PER_FLYING_COIN = 20;
    static constexpr int MIN_FLYING_COINS = 5;
    static constexpr int MAX_FLYING_COINS = 20;

    // How many coins fly for a reward: one per 20 coins (rounded down), 5 to 20 of them.
    static int FlyingCoinsFor(int reward);

    CoinsSpreaderUI(CoinsSpreaderParts parts, const CoinsSpreaderSettings& settings, TweenRunner& tweens,
                    Random& random);

    // `count` coins at once from the current start point (the auxiliary point until another is
    // given), from the centre of `from` (which becomes the start point), or from a screen point.
    // The "get_coin" sound plays once as they set off.
    Sequence Spread(int count);
    Sequence Spread(const UiRect& from, int count);
    Sequence Spread(glm::vec2 screenPos, int count);
    // `count` coins one after another over `spreadDuration` real seconds, fanning out downward,
    // then all flying in together. No sound; no coins (and an empty sequence) for a count of 0
    // or less.
    Sequence SpreadQueue(int count, float spreadDuration);
    Sequence SpreadQueue(glm::vec2 screenPos, int count, float spreadDuration);

    // Coins on their way now.
    int FlyingCoins() const;

    void OnAttach() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    struct Flight {
        SceneObject& Coin;
        UiRect& Rect;
    };

    Flight MakeCoin(glm::vec2 at, bool active);
    PeerPool<FlyingCoin>& Coins();
    // Scatter point -> counter, the landing swell and the shrink, then the coin goes.
    Sequence FlyIn(Flight coin, glm::vec2 from);
    Sequence NewSequence();
    glm::vec2 StartPoint() const;
    glm::vec2 CanvasSize() const;

    SceneObject& _coinTemplate;
    UiRect& _origRect;
    const UiRect& _to;
    Handle<const UiRect> _from;
    float _spreadRadius;        // fraction of the canvas width
    float _moveDurationFactor;  // canvas heights per second
    TweenRunner& _tweens;
    Random& _random;
    std::unique_ptr<PeerPool<FlyingCoin>> _coins;  // made on first use
};

}  // namespace cf
