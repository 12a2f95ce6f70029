#pragma once

#include <memory>

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "framework/pools/IPoolable.h"

namespace cf {

// One coin of the coin spreader: out of the pool while it flies, back in it once it has landed.
// Lives on the coin's object; made by the spreader, not copied with templates.
class FlyingCoin : public Component, public IPoolable<FlyingCoin> {
public:
    Observable<FlyingCoin*> OnPutBackAsObservable() const override { return _putBack.AsObservable(); }
    // Once per flight: what was tied to the flight (its tweens) ends, and the coin goes back.
    void PutBack() override;
    void TakeOff() { _flying = true; }
    bool IsFlying() const { return _flying; }

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    Subject<FlyingCoin*> _putBack;
    bool _flying = false;
};

}  // namespace cf
