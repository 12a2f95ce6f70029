/*
 * Plays nested tweens and callbacks along one shared content clock. While it is being built, each
 * addition records its stop points and stretches the pass duration; Prepare then sorts everything
 * once. Each Render eases the time and walks from the old content time to the new one, and at each
 * stop Reach moves the items before it fires callbacks. A walk carries the epoch it began with and
 * gives up as soon as a callback kills or moves the sequence.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace cf::detail {

namespace {

// Beyond this many stop points a nested sequence reports only its pass ends to its parent.
constexpr std::size_t MAX_REPORTED_EVENTS = 10000;

}  // namespace

SequenceTween::SequenceTween(TweenRunner& runner) : TweenCore(runner, 0.0, Ease::Linear) {}

bool SequenceTween::CanChange(const char* what) const {
    if (IsKilled()) {
        Log::Warningf("Sequence::{}: the sequence has ended", what);
        return false;
    }
    if (_frozen) {
        Log::Warningf("Sequence::{}: the sequence has started; its contents are fixed", what);
        return false;
    }
    return true;
}

bool SequenceTween::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!CanChange("Insert")) return false;
    const char* refusal = nullptr;
    if (!tween || tween->IsKilled()) {
        refusal = "the tween has ended";
    } else if (tween.get() == this) {
        // Longer cycles cannot form either: nesting a sequence freezes it, so it takes no more
        // items.
        refusal = "a sequence cannot contain itself";
    } else if (tween->IsNested()) {
        refusal = "the tween is already inside a sequence";
    } else if (tween->IsStarted() || tween->Position() > 0.0) {
        refusal = "the tween has already started; add tweens before they first move";
    }
    if (refusal != nullptr) {
        Log::Warningf("Sequence::Insert: {}; not added", refusal);
        return false;
    }
    // The order matters. MakeNested clears the delay, so it is read first; it also turns endless
    // loops into one pass and freezes a nested sequence, so the full duration and the events are
    // read afterwards. An insert at 2 s of a tween with 0.5 s delay and two 1 s passes starts at
    // 2.5 and stretches the sequence to at least 4.5.
    const double start = CheckedDuration(at, "Sequence::Insert") + tween->Delay();
    tween->MakeNested();
    const double full = tween->FullDuration();
    tween->CollectEvents(start, _events);
    _items.push_back({start, full, std::move(tween)});
    SetPassDuration(std::max(Duration(), start + full));
    _lastInsert = start;
    return true;
}

bool SequenceTween::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChange("InsertCallback")) return false;
    const double time = CheckedDuration(at, "Sequence::InsertCallback");
    _callbacks.push_back({time, std::move(callback)});
    // Recorded as a stop point too, so a long step halts here and moves the items to this time
    // before the callback runs.
    _events.push_back(time);
    SetPassDuration(std::max(Duration(), time));
    _lastInsert = time;
    return true;
}

bool SequenceTween::AppendInterval(double seconds) {
    if (!CanChange("AppendInterval")) return false;
    // A Join after the pause therefore lines up with the start of the pause, not its end.
    _lastInsert = Duration();
    SetPassDuration(Duration() + CheckedDuration(seconds, "Sequence::AppendInterval"));
    return true;
}

void SequenceTween::CollectEvents(double offset, std::vector<double>& out) const {
    const int passes = std::max(Loops(), 1);
    const double length = Duration();
    if (passes > 1000) {
        out.push_back(offset + Delay() + length * passes);
        return;
    }
    // Under a curve, content time no longer maps linearly onto the parent's time; only the
    // pass ends stay where they are.
    const bool detailed = GetEase() == Ease::Linear && passes * _events.size() <= MAX_REPORTED_EVENTS;
    for (int k = 0; k < passes; ++k) {
        const double passStart = offset + Delay() + length * k;
        if (detailed) {
            // On a mirrored pass an event is met from the other end: in a 3 s pass, one at 1 s
            // comes up 2 s after the pass starts.
            const bool mirrored = Looping() == LoopType::Yoyo && k % 2 != 0;
            for (double event : _events) out.push_back(mirrored ? passStart + length - event : passStart + event);
        }
        out.push_back(passStart + length);
    }
}

void SequenceTween::Prepare() {
    _frozen = true;
    // The walks stop early and so rely on this order. The stable sort keeps items with equal start
    // in the order they were added, so on a forward walk the later one writes last.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    std::stable_sort(_callbacks.begin(), _callbacks.end(),
                     [](const Callback& a, const Callback& b) { return a.time < b.time; });
    std::sort(_events.begin(), _events.end());
    _events.erase(std::unique(_events.begin(), _events.end()), _events.end());
}

void SequenceTween::Startup() {
    _content = 0.0;
    ResetCallbacks();
}

double SequenceTween::Eased(double content) const {
    const double length = Duration();
    // A sequence of no length has no fraction to ease, and dividing by it would give NaN.
    if (length <= 0.0) return content;
    return static_cast<double>(EaseValue(GetEase(), static_cast<float>(content / length))) * length;
}

void SequenceTween::Render(double content, bool fireCallbacks) { Walk(Eased(content), fireCallbacks); }

// Going from 1 to 2.5 with events at 1, 2 and 3 stops at 2 and then 2.5; the point it stands on is
// not visited again. Equal times still make one Reach, which is how items and callbacks at 0 get
// their turn on the first render. The ease can run content backwards within a forward pass, so the
// direction comes from the two times.
void SequenceTween::Walk(double to, bool fire) {
    const std::uint32_t epoch = Epoch();
    const double from = _content;
    if (to >= from) {
        for (auto it = std::upper_bound(_events.begin(), _events.end(), from); it != _events.end() && *it < to; ++it) {
            if (!Reach(*it, true, fire, epoch)) return;
        }
        Reach(to, true, fire, epoch);
        return;
    }
    auto it = std::lower_bound(_events.begin(), _events.end(), from);
    while (it != _events.begin()) {
        --it;
        if (*it <= to) break;
        if (!Reach(*it, false, fire, epoch)) return;
    }
    Reach(to, false, fire, epoch);
}

bool SequenceTween::Reach(double point, bool walkingForward, bool fire, std::uint32_t epoch) {
    // Set before anything is called: a callback may rewind the sequence, and a later write would
    // undo that reset.
    _content = point;
    if (!MoveItems(point, walkingForward, fire, epoch)) return false;
    return FireCallbacks(point, fire, epoch);
}

bool SequenceTween::MoveItems(double point, bool walkingForward, bool fire, std::uint32_t epoch) {
    // Forward in start order and backward in reverse, so where tweens follow one another on
    // the same value, the one that is current writes last.
    if (walkingForward) {
        for (Item& item : _items) {
            // Items still ahead are left alone, so they read their start values only when the walk
            // gets to them.
            if (item.start > point + TIME_TOLERANCE) break;
            if (!MoveItem(item, point, fire, epoch)) return false;
        }
        return true;
    }
    for (std::size_t i = _items.size(); i-- > 0;) {
        if (!_items[i].tween->IsStarted()) continue;
        if (!MoveItem(_items[i], point, fire, epoch)) return false;
    }
    return true;
}

bool SequenceTween::MoveItem(Item& item, double point, bool fire, std::uint32_t epoch) {
    TweenCore& tween = *item.tween;
    if (tween.IsKilled()) return true;
    const double local = std::clamp(point - item.start, 0.0, item.full);
    // Skipping an item already in place keeps a finished tween from writing over a later one on
    // the same value. An unstarted item must pass even at 0, since the move is what starts it.
    if (tween.IsStarted() && local == tween.Position()) return true;
    tween.GotoPosition(local, fire, ContentForward());
    return !Interrupted(epoch);
}

bool SequenceTween::FireCallbacks(double point, bool fire, std::uint32_t epoch) {
    // The order follows the direction of the pass, not of the walk, so an ease that briefly swings
    // back does not reverse it. A callback is marked as fired before it runs, and also when firing
    // is off, so it is used up for this pass either way.
    if (ContentForward()) {
        for (Callback& callback : _callbacks) {
            if (callback.time > point + TIME_TOLERANCE) break;
            if (callback.fired) continue;
            callback.fired = true;
            if (fire) Call(callback.action);
            if (Interrupted(epoch)) return false;
        }
        return true;
    }
    for (std::size_t i = _callbacks.size(); i-- > 0;) {
        Callback& callback = _callbacks[i];
        if (callback.time < point - TIME_TOLERANCE) break;
        if (callback.fired) continue;
        callback.fired = true;
        if (fire) Call(callback.action);
        if (Interrupted(epoch)) return false;
    }
    return true;
}

void SequenceTween::ResetCallbacks() {
    for (Callback& callback : _callbacks) callback.fired = false;
}

void SequenceTween::RewindContent() {
    // In reverse, so among tweens on the same value the earliest writes last and leaves the value
    // it started from.
    for (std::size_t i = _items.size(); i-- > 0;) {
        if (_items[i].tween->IsStarted()) _items[i].tween->Rewind();
    }
    _content = 0.0;
    ResetCallbacks();
}

void SequenceTween::BeginPass(bool forward) {
    ResetCallbacks();
    // A yoyo pass begins where the last one ended, so only the callback marks need resetting. A
    // restart has to bring the items back to their start.
    if (Looping() != LoopType::Restart) return;
    if (forward) {
        RewindContent();
        return;
    }
    // Stepping back over a restart: the previous pass stood at its end.
    _content = Eased(Duration());
    // Moved in start order, without callbacks, so the latest item on a shared value wins, as it
    // did when the pass ended.
    MoveItems(_content, true, false, Epoch());
}

void SequenceTween::Killed() {
    for (Item& item : _items) item.tween->Kill();
}

}  // namespace cf::detail
