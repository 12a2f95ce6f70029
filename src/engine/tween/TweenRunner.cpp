#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/SequenceTween.h"

namespace cf {

// The tweens linked to one lifetime. The lifetime holds one disposable for the whole group,
// which kills the members still alive when it ends.
struct TweenRunner::LinkGroup {
    static constexpr std::size_t FIRST_TIDY = 8;

    TweenRunner* runner;  // nullptr once the runner is gone
    const Lifetime* key;
    std::vector<std::weak_ptr<detail::TweenCore>> members;
    std::size_t tidyAt = FIRST_TIDY;

    void Add(const std::shared_ptr<detail::TweenCore>& tween) {
        if (members.size() >= tidyAt) {
            std::erase_if(members, [](const auto& weak) {
                auto member = weak.lock();
                return !member || member->IsKilled();
            });
            tidyAt = std::max(FIRST_TIDY, members.size() * 2);
        }
        members.push_back(tween);
    }

    void End() {
        if (runner != nullptr) runner->_links.erase(key);
        runner = nullptr;
        auto ending = std::move(members);
        members.clear();
        for (const auto& weak : ending) {
            if (auto member = weak.lock()) member->Kill();
        }
    }
};

TweenRunner::TweenRunner(Random& random, const Time& time) : _random(random), _time(time) {}

TweenRunner::~TweenRunner() {
    for (auto& [key, group] : _links) group->runner = nullptr;
}

void TweenRunner::Advance(const Time& time) {
    if (_advancing) {
        Log::Error("TweenRunner::Advance: called from inside a tween callback; ignored");
        return;
    }
    _advancing = true;
    // Tweens added by callbacks during the pass land beyond `count`; those made earlier in this
    // frame are skipped by their frame. Both wait for the next frame.
    const std::size_t count = _tweens.size();
    const std::uint64_t frame = time.FrameCount();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore& tween = *_tweens[i];
        if (tween.IsKilled() || tween.IsNested() || tween.MadeInFrame() == frame) continue;
        if (tween.LinkedObjectInactive()) {
            tween.Kill();
            continue;
        }
        if (!tween.IsPlaying()) continue;
        const double delta = time.Delta(tween.GetClock());
        if (delta > 0.0) tween.Step(delta);
    }
    _advancing = false;
    if (_hasDead) Compact();
}

void TweenRunner::Compact() {
    _hasDead = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        auto& tween = _tweens[i];
        if (tween->IsKilled() || tween->IsNested()) {
            _dropped.push_back(std::move(tween));
        } else {
            if (kept != i) _tweens[kept] = std::move(tween);
            ++kept;
        }
    }
    _tweens.erase(_tweens.begin() + static_cast<std::ptrdiff_t>(kept), _tweens.end());
    // Freed only now that the list is whole again: a captured object's destructor may make or
    // kill tweens.
    _dropped.clear();
}

Sequence TweenRunner::CreateSequence() {
    auto sequence = std::make_shared<detail::SequenceTween>(*this);
    sequence->SetMadeInFrame(_time.FrameCount());
    _tweens.push_back(sequence);
    return Sequence(sequence);
}

TweenHandle TweenRunner::DelayedCall(float delay, std::function<void()> callback, Clock clock) {
    Sequence call = CreateSequence();
    call.AppendInterval(delay);
    call.AppendCallback(std::move(callback));
    call.SetClock(clock);
    return call;
}

void TweenRunner::KillAll(bool complete) {
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Nested tweens end with their sequence.
        if (!_tweens[i]->IsNested()) TweenHandle(_tweens[i]).Kill(complete);
    }
    if (!_advancing) Compact();
}

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) {
        return !tween->IsKilled() && !tween->IsNested();
    }));
}

TweenHandle TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
    tween->SetMadeInFrame(_time.FrameCount());
    _tweens.push_back(tween);
    return TweenHandle(tween);
}

void TweenRunner::Link(const std::shared_ptr<detail::TweenCore>& tween, Lifetime& lifetime) {
    if (!lifetime.IsAlive()) {
        tween->Kill();
        return;
    }
    std::shared_ptr<LinkGroup> group = _links[&lifetime];
    if (!group) {
        group = std::make_shared<LinkGroup>(LinkGroup{this, &lifetime, {}});
        _links[&lifetime] = group;
        lifetime.Add(Disposable([group] { group->End(); }));
    }
    group->Add(tween);
}

}  // namespace cf
