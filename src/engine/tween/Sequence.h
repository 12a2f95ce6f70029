#pragma once

#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.h"

namespace cf {

namespace detail {
class SequenceTween;
}

// A handle to a timeline of tweens and callbacks that plays as one tween (its ease, loops,
// delay and clock apply to the whole; a sequence eases linearly unless told otherwise).
// Build it before the runner's next Advance: once it has moved, additions are refused with a
// warning. An added tween must not have started; it is played by the sequence from then on
// and its delay is added to its start time. Callbacks fire exactly once per pass, in time order.
class Sequence : public TweenHandle {
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(const TweenHandle& tween);
    // At the start time of the item added last.
    Sequence& Join(const TweenHandle& tween);
    // At `atTime` seconds from the sequence's start.
    Sequence& Insert(float atTime, const TweenHandle& tween);
    // A pause after everything added so far.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    friend class TweenRunner;
    explicit Sequence(const std::shared_ptr<detail::SequenceTween>& sequence);
    std::shared_ptr<detail::SequenceTween> LiveSequence() const;
};

}  // namespace cf
