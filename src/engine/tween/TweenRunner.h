#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace cf {

// Plays every tween and sequence of one run. Owned by the runtime, which calls Advance() once
// per frame after timers and routines and before destroyed objects are flushed. A tween that
// touches an object must be linked to that object's lifetime (the object and value helpers
// link themselves) or be killed before the object goes.
//
// Each tween moves by the delta of its own clock (game time stands still at a time scale of
// 0; unscaled time goes on). Tweens run in the order they were made. A tween first moves in the
// frame after the one it was made in, wherever in the frame that was (input, per-frame
// callbacks, timers, a tween's callback): a 1 s tween made in frame N ends in frame N + 60 at
// 60 frames a second, as one made between frames does. A tween killed during Advance does not
// move again, even later in the same pass. In a steady frame Advance allocates nothing.
//
// Destroying the runner drops all tweens without calling any callback.
class TweenRunner {
public:
    // `random` gives the directions of shakes, so a seeded run shakes alike every time; `time`
    // is the run's, the one Advance is given, read for the frame a tween is made in. Both must
    // outlive the runner.
    TweenRunner(Random& random, const Time& time);
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner();

    void Advance(const Time& time);

    // Tweens a float, glm::vec2, glm::vec3, glm::vec4 (colour) or glm::quat (the short way
    // round) from the getter's value at the start to `end` over `duration` seconds, eased
    // OutQuad unless told otherwise.
    template <class T>
    TweenHandle To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T end,
                   float duration);

    // An empty sequence to fill before the next Advance.
    Sequence CreateSequence();
    // Calls `callback` once after `delay` seconds of `clock`.
    TweenHandle DelayedCall(float delay, std::function<void()> callback, Clock clock = Clock::Game);

    // Kills every tween (with `complete`, each first jumps to its end).
    void KillAll(bool complete = false);
    // Top-level tweens and sequences that have not ended.
    std::size_t ActiveCount() const;
    Random& GetRandom() { return _random; }

    // For the makers of tweens: takes a new tween into the running list.
    TweenHandle Add(std::shared_ptr<detail::TweenCore> tween);
    // Kills `tween` when `lifetime` ends. Tweens linked to one lifetime share one entry in
    // it, so a long-lived object that tweens often does not pile up entries.
    void Link(const std::shared_ptr<detail::TweenCore>& tween, Lifetime& lifetime);
    // A top-level tween has ended or gone into a sequence; the list is tidied after Advance.
    void NoteDead() { _hasDead = true; }

private:
    struct LinkGroup;

    void Compact();

    Random& _random;
    const Time& _time;
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    std::vector<std::shared_ptr<detail::TweenCore>> _dropped;  // reused by Compact
    std::unordered_map<const Lifetime*, std::shared_ptr<LinkGroup>> _links;
    bool _advancing = false;
    bool _hasDead = false;
};

template <class T>
TweenHandle TweenRunner::To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T end,
                            float duration) {
    static_assert(detail::IS_TWEENABLE<T>, "To() tweens float, glm::vec2, glm::vec3, glm::vec4 and glm::quat");
    if (!getter || !setter) {
        detail::ReportMissingAccessors("TweenRunner::To");
        return {};
    }
    return Add(std::make_shared<detail::ValueTween<T>>(*this, std::move(getter), std::move(setter), end,
                                                       detail::CheckedDuration(duration, "TweenRunner::To")));
}

}  // namespace cf
