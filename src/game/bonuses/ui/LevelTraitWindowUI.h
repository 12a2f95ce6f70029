#pragma once

#include <memory>
#include <optional>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTweens.h"
#include "game/bonuses/IBonusWindow.h"
#include "game/flow/BonusType.h"
#include "game/bonuses/ui/TweensDisposables.h"

namespace cf {

class BaseBonusConfig;
class TweenRunner;
class UiButton;
class UiImage;
class UiRect;
class UiText;

// The pieces of the bonus window, made by its builder. The panel and the button's rectangle
// are children of the same parent, so the panel can fly into the button.
struct LevelTraitWindowParts {
    UiRect& Main;                      // the large announcement panel used for traits
    UiImage& TraitMainIcon;            // icon on the panel
    UiRect& Banner;                    // name banner on the panel
    UiText& BannerText;                // the trait's name
    UiImage& TraitButtonIcon;          // icon on the button
    UiRect& TraitButtonRect;           // the button's area
    UiButton& TraitButton;             // the button the player presses
    UiRect& TraitButtonCircle;         // the rim around the button
    UiImage& TraitButtonCircleFiller;  // radial fill: the rim's remaining time, 1 = full
};

// The bonus window: one round button whose rim empties while a bonus is on offer, and for a
// trait a large panel announcing it that flies into that button first. It knows nothing of
// bonuses beyond a configuration's icon and name; its owner (the bonus executor) decides what
// a press or an emptied rim means.
//
// Every animation runs on game time: the offer stands still while the game does (a rewarded
// video or a menu pauses it), as the level's own bonus timers do.
//
// Lifetime: on the window's object, one for the game, hidden (inactive) until shown. Its
// animations are tied to the objects they move; the tween runner must outlive it. The window
// keeps no reference to a configuration after the call that passed it. Built by code; not
// copied with templates.
class LevelTraitWindowUI : public Component, public IBonusWindow {
public:
    static constexpr float PRESS_PUNCH = -0.2f;        // of the button's size
    static constexpr float PRESS_SECONDS = 0.5f;
    static constexpr int PRESS_VIBRATO = 3;
    static constexpr float RIM_GROW_SECONDS = 0.5f;
    static constexpr float IDLE_WAIT_SECONDS = 1.0f;   // before each round of the icon's pulse
    static constexpr float IDLE_STEP_SECONDS = 0.2f;   // each of its four scalings
    static constexpr float PANEL_GROW_SECONDS = 0.5f;
    static constexpr float PANEL_PUNCH = 0.15f;        // of the panel's size
    static constexpr float PANEL_FLY_AT = 2.0f;        // seconds into a trait's showing
    static constexpr float PANEL_FLY_SECONDS = 0.5f;
    static constexpr float TRAIT_BUTTON_AT = PANEL_FLY_AT + PANEL_FLY_SECONDS;
    static constexpr float CLOSE_SECONDS = 0.5f;

    LevelTraitWindowUI(const LevelTraitWindowParts& parts, TweenRunner& tweens);

    // Offers a bonus: the button with the kind's icon, its rim emptying over `duration`
    // seconds of game time, then TimerOver. A showing still running is stopped first.
    void ShowBonus(const BaseBonusConfig& config, float duration) override;
    // Announces a trait on the panel (icon and name), which flies into the button after 2 s;
    // 2.5 s in, the button is offered as by ShowBonus for `traitDuration`.
    void ShowTrait(const BaseBonusConfig& config, float traitDuration) override;
    // Locks the button and shrinks it away, then hides the window. No TimerOver comes after
    // it. Nothing happens on a hidden window.
    void Close() override;

    bool IsShown() const;
    // The button's face is pressable (shown with a bonus, not closing).
    bool IsButtonPressable() const;

    // Each press of the button, after its pulse started.
    Observable<Unit> Clicked() const override { return _clicked.AsObservable(); }
    // The rim has emptied; at most once per showing.
    Observable<Unit> TimerOver() const override { return _timerOver.AsObservable(); }

    const LevelTraitWindowParts& Parts() const { return _parts; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    // A rectangle's whole layout, so the panel can take the button's and get its own back.
    struct RectLayout {
        RectAnchors Anchors;
        glm::vec2 AnchoredPosition{0.0f};
        glm::vec2 SizeDelta{0.0f};
    };

    void Pressed();
    void ShowButton(BonusType icon, float duration);
    TweenHandle IdlePulse();
    TweenHandle RimTimer(float duration);
    Sequence TraitAnnouncement(BonusType icon, float traitDuration);
    // Stops what a showing left running (the announcement, a close on its way, the group).
    void StopShowing();
    void StopAnnouncement();
    void Hide();
    static RectLayout LayoutOf(const UiRect& rect);
    static void Apply(UiRect& rect, const RectLayout& layout);

    LevelTraitWindowParts _parts;
    TweenRunner& _tweens;
    Subject<Unit> _clicked;
    Subject<Unit> _timerOver;
    std::optional<TweensDisposables> _group;  // the idle pulse and rim timer of this showing
    Sequence _announcement;                   // a trait's panel, until it turns into the button
    RectLayout _mainLayout;                   // the panel's own, kept while it flies
    TweenHandle _closing;
    TweenHandle _pressPulse;
    bool _timerLive = false;  // the rim's end may still raise TimerOver
};

}  // namespace cf
