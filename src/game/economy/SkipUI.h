#pragma once

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace cf {

// The play screen's level skip button. No part of the game offers the skip, so the button is
// never shown; the play state hides it when a level ends. This build has its interface only.
//
// Lifetime: one for the game, on the canvas. Clicked() may be subscribed for as long as it lives.
class SkipUI {
public:
    void Show() {}
    void Hide() {}
    bool IsShown() const { return false; }

    Observable<Unit> Clicked() const { return _clicked.AsObservable(); }

private:
    Subject<Unit> _clicked;
};

}  // namespace cf
