#pragma once

#include <memory>
#include <string>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace cf {

class TweenRunner;
class UiButton;
class UiRect;
class UiText;

// The small tappable label a bonus lying on a cell carries on the map ("-100%" over a bomb).
// Its animations run on game time, as the bonus views' own do.
//
// Lifetime: on the banner's object, made by BonusBannersUI::Create and destroyed with the
// object it follows. Its animations are tied to its objects; the tween runner must outlive
// it. Not copied with templates.
class BonusBanner : public Component {
public:
    static constexpr float PUSH_PUNCH = 0.2f;  // of the banner's size
    static constexpr float PUSH_PUNCH_SECONDS = 0.5f;
    static constexpr int PUSH_VIBRATO = 10;
    static constexpr float PUSH_SHRINK_SECONDS = 0.5f;

    BonusBanner(UiText& textMesh, UiButton& button, UiRect& main, TweenRunner& tweens);

    void SetText(std::string text);
    // The bonus was taken: the banner punches, then shrinks away. It takes no more presses.
    void Push();

    // Each press of the banner.
    Observable<Unit> Clicked() const { return _clicked.AsObservable(); }

    const UiText& Text() const { return _textMesh; }
    UiButton& Button() const { return _button; }
    UiRect& Main() const { return _main; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    UiText& _textMesh;
    UiButton& _button;
    UiRect& _main;
    TweenRunner& _tweens;
    Subject<Unit> _clicked;
    TweenHandle _push;
};

}  // namespace cf
