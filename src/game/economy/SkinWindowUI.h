#pragma once

#include <functional>
#include <memory>

#include "engine/core/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTweens.h"
#include "game/economy/SkinFigure.h"
#include "game/economy/SkinFigurePainter.h"

namespace cf {

class PlayerSkinData;
class SceneObject;
class TweenRunner;
class UiButton;
class UiImage;
class UiRect;
class UiText;

// What the reward skin window is made of.
struct SkinWindowParts {
    UiButton& RewardButton;        // gets the skin through a rewarded video
    SceneObject& RewardButtonBase; // the part of the reward button that wobbles
    UiButton& DefaultButton;       // declines
    UiRect& Title;                 // slides in from above
    UiImage& SkinIcon;             // the skin's figure, big
    UiText& SkinName;
};

// The window that offers the skin a won level awards, for a rewarded video: the skin big over
// god rays, its name, "get it" (only when a video is ready) and "no thanks".
//
// Show(skin, callback) calls the callback exactly once, when the window closes: with the skin
// after a video was watched to its end, with null when the player declined. A video that fails
// leaves the window open. The window does not grant the skin; the caller does.
//
// Lifetime: on the window's object, which is inactive while the window is closed; its parts are
// below it. Button subscriptions are tied to the object; every tween and delayed call of a
// visit runs on real time (the game may stand still meanwhile) and ends with the visit or the
// object. A video's outcome that comes after the object is gone or the visit ended is dropped.
// The tween runner must outlive it. Built by code; not copied with templates.
class SkinWindowUI : public Component {
public:
    using Callback = std::function<void(const PlayerSkinData*)>;

    static constexpr float TITLE_SECONDS = 1.0f;       // the title's slide in
    static constexpr float ICON_POP_SCALE = 1.1f;
    static constexpr float ICON_POP_SECONDS = 1.0f;
    static constexpr float ICON_SETTLE_SECONDS = 0.25f;
    static constexpr float REWARD_SHOW_SECONDS = 1.0f;  // the reward button growing in
    static constexpr float WOBBLE_DEGREES = -8.0f;
    static constexpr float WOBBLE_OUT_SECONDS = 0.75f;
    static constexpr float WOBBLE_HOLD_SECONDS = 0.25f;
    static constexpr float WOBBLE_BACK_SECONDS = 1.0f;
    static constexpr float DEFAULT_DELAY_SECONDS = 2.0f;  // before "no thanks" grows in
    static constexpr float DEFAULT_SHOW_SECONDS = 1.0f;

    SkinWindowUI(const SkinWindowParts& parts, const SkinFigureColors& colors, const SkinFigureStyle& style,
                 TweenRunner& tweens);

    // Opens the offer of `skin`, which must outlive the visit. Ignored (and reported) while the
    // window is open: the callback of the visit under way is the one that will be called.
    void Show(const PlayerSkinData& skin, Callback callback);
    bool IsShown() const { return _shown; }
    const PlayerSkinData* CurrentSkin() const { return _currentSkinData; }

    UiButton& RewardButton() const { return _rewardButton; }
    UiButton& DefaultButton() const { return _defaultButton; }
    SceneObject& RewardButtonBase() const { return _rewardButtonBase; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void ShowButtons();
    void StartWobble();
    void RewardClicked();
    void Close(const PlayerSkinData* result);

    UiButton& _rewardButton;
    SceneObject& _rewardButtonBase;
    UiButton& _defaultButton;
    UiRect& _titleTextUI;
    UiImage& _skinIcon;
    UiText& _skinName;
    SkinFigureColors _colors;
    SkinFigureStyle _style;
    TweenRunner& _tweens;
    RectAnchors _titleAnchors;  // where the title rests

    Callback _callback;
    const PlayerSkinData* _currentSkinData = nullptr;
    Sequence _rewardButtonAnimation;
    CompositeDisposable _visit;  // the tweens and delayed calls of the current visit
    int _visitNumber = 0;         // tells a video outcome of an earlier visit from this one's
    bool _shown = false;
};

}  // namespace cf
