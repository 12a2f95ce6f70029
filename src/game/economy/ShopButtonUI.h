#pragma once

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace cf {

// The main menu's button that opens the skin shop. This build has the button's interface only:
// it stays hidden and is never clicked until the shop comes.
//
// Lifetime: one for the game, on the canvas. Clicked() may be subscribed for as long as the
// button lives.
class ShopButtonUI {
public:
    void Show() {}
    void Hide() {}
    bool IsShown() const { return false; }

    // Each click of the button.
    Observable<Unit> Clicked() const { return _clicked.AsObservable(); }

private:
    Subject<Unit> _clicked;
};

}  // namespace cf
