/*
 * Holds at most one advert in `_open` and ends it in two steps: the timer, a presenter's finish
 * function or Close sets its Result, then Update empties the slot and calls the callback. Without
 * further Update calls no outcome arrives, and IsReady stays false. The advert id and the
 * presenter generation tell a late finish call from a current one.
 */
#include "publisher/local/SimulatedAdProvider.h"

#include <utility>

namespace cf {

namespace {
// Frame deltas summed up do not always reach a round number of seconds exactly.
constexpr double TIME_TOLERANCE = 1e-9;
}  // namespace

SimulatedAdProvider::SimulatedAdProvider(SimulatedAdSettings settings) : _settings(settings) {}

bool SimulatedAdProvider::IsReady(const std::string&) const {
    return _settings.Ready && !_open.has_value();
}

bool SimulatedAdProvider::Open(const std::string& name, std::function<void(Zl::ADResult)> onClosed) {
    if (!IsReady(name)) return false;
    // The fresh id keeps a finish function of an earlier advert with the same name from ending
    // this one.
    _open = OpenAdvert{++_lastAdvertId, name, std::move(onClosed)};
    if (_presenter) Present(*_open);
    return true;
}

void SimulatedAdProvider::Close(const std::string& name) {
    // A result already set stands: closing between a presenter's Success and the next Update still
    // delivers Success.
    if (!_open || _open->Name != name || _open->Result) return;
    _open->Result = Zl::ADResult::Failed;
    if (_presenter) _presenter->Dismiss(name);
}

void SimulatedAdProvider::Update(double unscaledDeltaSeconds) {
    if (!_open) return;
    if (!_open->Result && !_presenter) {
        _open->Elapsed += unscaledDeltaSeconds;
        // Ten deltas of 0.1 add up to 0.9999999999999999, which without the tolerance would miss a
        // limit of 1.0 and cost one more update.
        if (_open->Elapsed + TIME_TOLERANCE >= _settings.Seconds) _open->Result = _settings.Outcome;
    }
    if (!_open->Result) return;
    // Cleared before the call, so the callback may open the next advert.
    auto onClosed = std::move(_open->OnClosed);
    const Zl::ADResult result = *_open->Result;
    _open.reset();
    if (onClosed) onClosed(result);
}

Disposable SimulatedAdProvider::AttachPresenter(IAdPresenter& presenter) {
    _presenter = &presenter;
    // Raising the number voids older handles and finish functions, so disposing a replaced
    // presenter's handle can't detach the new one.
    const std::uint64_t generation = ++_presenterGeneration;
    // Elapsed is kept meanwhile, so the timer goes on from there if the presenter is detached.
    if (_open && !_open->Result) Present(*_open);
    return Disposable([this, generation, alive = _lifetime.Token()] {
        if (alive.IsAlive() && _presenterGeneration == generation) _presenter = nullptr;
    });
}

void SimulatedAdProvider::Present(const OpenAdvert& advert) {
    auto finish = [this, id = advert.Id, generation = _presenterGeneration, alive = _lifetime.Token()](Zl::ADResult result) {
        // A presenter that was detached or replaced no longer decides.
        if (alive.IsAlive() && _presenter && _presenterGeneration == generation) Finish(id, result);
    };
    _presenter->Present(advert.Name, std::move(finish));
}

void SimulatedAdProvider::Finish(std::uint64_t advertId, Zl::ADResult result) {
    if (_open && _open->Id == advertId && !_open->Result) _open->Result = result;
}

}  // namespace cf
