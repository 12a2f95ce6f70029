/*
 * Forwards the building calls of a sequence handle to the live SequenceTween. Once that is gone
 * the calls do nothing, yet still return the handle for chaining.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceTween.h"

namespace cf {

Sequence::Sequence(const std::shared_ptr<detail::SequenceTween>& sequence) : TweenHandle(sequence) {}

std::shared_ptr<detail::SequenceTween> Sequence::LiveSequence() const {
    // Only TweenRunner makes a Sequence, always around a SequenceTween.
    return std::static_pointer_cast<detail::SequenceTween>(Live());
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    // End() is the latest end of anything added, not the end of the item added last.
    if (auto sequence = LiveSequence()) sequence->Insert(sequence->End(), tween.Live());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    // LastInsertTime() already includes the last item's delay: after an insert at 2 s with a 0.5 s
    // delay, the joined tween starts at 2.5 s plus its own delay.
    if (auto sequence = LiveSequence()) sequence->Insert(sequence->LastInsertTime(), tween.Live());
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) {
    if (auto sequence = LiveSequence()) sequence->Insert(atTime, tween.Live());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto sequence = LiveSequence()) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto sequence = LiveSequence()) sequence->InsertCallback(sequence->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto sequence = LiveSequence()) sequence->InsertCallback(atTime, std::move(callback));
    return *this;
}

}  // namespace cf
