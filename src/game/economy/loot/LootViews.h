#pragma once

#include <functional>

#include "game/economy/EconomySettings.h"
#include "game/economy/loot/LevelLootView.h"

namespace cf {

class LootFigure;
class TweenRunner;

// The three openings, each on the game clock, timed from the start of Activation. The sizes
// come from content; the times are the game's own.

// What every opening plays with: the tweens and its kind's authored sizes.
template <class Look>
class LootViewWith : public LevelLootView {
public:
    LootViewWith(TweenRunner& tweens, const Look& look) : _tweens(tweens), _look(look) {}

protected:
    TweenRunner& _tweens;
    Look _look;
};

// A chest: hops in place and shakes for a second, pays at 0.25 s, then shrinks away and stays
// at scale 0.
class ChestLootView : public LootViewWith<LootSettings::Chest> {
public:
    static constexpr float JUMP_SECONDS = 0.5f;
    static constexpr float SHAKE_SECONDS = 1.0f;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;
    static constexpr float CALLBACK_AT = 0.25f;
    static constexpr float SHRINK_AT = 1.0f;
    static constexpr float SHRINK_SECONDS = 0.5f;

    // `animator`, when there is one, is told to draw the chest open.
    ChestLootView(TweenRunner& tweens, const LootSettings::Chest& look, LootFigure* animator)
        : LootViewWith(tweens, look), _animator(animator) {}
    void Activation(std::function<void()> activationCallback) override;

private:
    LootFigure* _animator;
};

// A pouch: squeezes and springs back twice, hops from 0.5 s, pays at 0.5 s, shrinks from
// 1.25 s and is gone at 2 s.
class PouchLootView : public LootViewWith<LootSettings::Pouch> {
public:
    static constexpr float CALLBACK_AT = 0.5f;
    static constexpr float SHRINK_AT = 1.25f;
    static constexpr float SHRINK_SECONDS = 0.5f;
    static constexpr float GONE_AT = 2.0f;

    using LootViewWith::LootViewWith;
    void Activation(std::function<void()> activationCallback) override;
};

// A plain coin: swells with a punch, pays at 0.5 s as it starts to shrink, gone at 1 s.
class DefaultLootView : public LootViewWith<LootSettings::Coin> {
public:
    static constexpr float PUNCH_SECONDS = 0.5f;
    static constexpr int PUNCH_VIBRATO = 3;
    static constexpr float PUNCH_ELASTICITY = 1.0f;
    static constexpr float CALLBACK_AT = 0.5f;
    static constexpr float SHRINK_SECONDS = 0.5f;
    static constexpr float GONE_AT = 1.0f;

    using LootViewWith::LootViewWith;
    void Activation(std::function<void()> activationCallback) override;
};

}  // namespace cf
