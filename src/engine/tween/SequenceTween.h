#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace cf::detail {

// A timeline of nested tweens and callbacks, played as one tween: its ease, loops, delay and
// clock apply to the whole. Its contents are fixed when it first moves or is itself put into
// another sequence.
//
// Callbacks fire exactly once per pass, in time order, even when one step jumps over several
// of them: the walk stops at every callback time and at every end of a nested tween (nested
// sequences' callback times included), moving the nested tweens there before firing. On a
// backward (yoyo) pass they fire in reverse order. Nested tweens that were killed (say by the
// end of their target's lifetime) are skipped; the rest of the sequence plays on.
class SequenceTween final : public TweenCore {
public:
    explicit SequenceTween(TweenRunner& runner);

    // Both refuse with a warning once the contents are fixed. `at` is in seconds from the
    // sequence's start; a nested tween's own delay is added to it.
    bool Insert(double at, std::shared_ptr<TweenCore> tween);
    bool InsertCallback(double at, std::function<void()> callback);
    bool AppendInterval(double seconds);

    double End() const { return Duration(); }
    double LastInsertTime() const { return _lastInsert; }
    bool IsFrozen() const { return _frozen; }

    void CollectEvents(double offset, std::vector<double>& out) const override;

protected:
    void Prepare() override;
    void Startup() override;
    void Render(double content, bool fireCallbacks) override;
    void RewindContent() override;
    void BeginPass(bool forward) override;
    void TraversalChanged() override { ResetCallbacks(); }
    void Killed() override;
    bool NeedsEveryPass() const override { return true; }

private:
    struct Item {
        double start;  // seconds into the sequence
        double full;   // seconds the item lasts, loops included
        std::shared_ptr<TweenCore> tween;
    };
    struct Callback {
        double time;
        std::function<void()> action;
        bool fired = false;  // in the current pass
    };

    bool CanChange(const char* what) const;
    double Eased(double content) const;
    void Walk(double to, bool fire);
    bool Reach(double point, bool walkingForward, bool fire, std::uint32_t epoch);
    bool MoveItems(double point, bool walkingForward, bool fire, std::uint32_t epoch);
    bool MoveItem(Item& item, double point, bool fire, std::uint32_t epoch);
    bool FireCallbacks(double point, bool fire, std::uint32_t epoch);
    void ResetCallbacks();

    std::vector<Item> _items;          // by start time once frozen
    std::vector<Callback> _callbacks;  // by time once frozen
    std::vector<double> _events;       // sorted stop points once frozen
    double _content = 0.0;             // where the walk stands, in eased content seconds
    double _lastInsert = 0.0;
    bool _frozen = false;
};

}  // namespace cf::detail
