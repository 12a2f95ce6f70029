#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTweens.h"
#include "game/economy/WinScreenResult.h"
#include "game/economy/WinscreenData.h"

namespace cf {

class CoinsSpreaderUI;
class IHudAdsBridge;
class LevelAnalytic;
class TweenRunner;
class UiButton;
class UiGraphic;
class UiRect;
class UiText;
class WinScreenMapUI;
class WinscreenAdRewardUI;

// What the win screen is made of.
struct WinscreenParts {
    WinscreenAdRewardUI& RewardAdBar;
    UiButton& DefaultButton;        // collects the plain reward
    UiRect& DefaultButtonLayout;    // the row of the button's coin and number
    const UiRect& DefaultCoinIcon;  // where the plain reward's coins fly from
    UiText& DefaultButtonText;
    CoinsSpreaderUI& CoinsSpreader;
    WinScreenMapUI& Map;
    UiRect& WinText;        // the title, sliding in from the top
    UiGraphic& Background;  // the dimming behind it all, fading in
};

// The services the win screen calls; all of them must outlive it.
struct WinscreenServices {
    TweenRunner& Tweens;
    IHudAdsBridge& Ads;       // the native ad frame while the buttons are up
    LevelAnalytic& Analytic;  // which button collected
};

// The screen after a won level: the title slides in, the progress map fades in and turns to
// the next level, then the player collects the level's reward with the plain button, or, after
// a rewarded video, the reward times the multiplier under the swinging pointer. The coins fly
// to the counter and the screen closes, handing the amount back; it adds no coins itself.
//
// Adverts: an interstitial "level_win" is asked for as the screen opens, and the screen's
// animations wait until it has closed; "game_win" is asked for on the plain collect. The
// multiplier's video is "Winscreen", offered only when one is ready once the map has shown.
//
// Lifetime: on the screen's object, which is inactive while the screen is closed; the parts are
// below it. Animations run on real time and are tied to the objects they move; advert outcomes
// that arrive after the screen closed (or was destroyed) are dropped. Built by code; not copied
// with templates.
class WinscreenUI : public Component {
public:
    static constexpr float TITLE_SECONDS = 1.0f;       // the title sliding in
    static constexpr float BACKGROUND_SECONDS = 0.5f;  // the dimming coming back
    static constexpr float BUTTON_SECONDS = 1.0f;      // the plain button scaling in
    static constexpr float PULSE_SCALE = 0.75f;        // the pressed button's pulse
    static constexpr float PULSE_SECONDS = 0.1f;       // per half of the pulse

    WinscreenUI(WinscreenParts parts, WinscreenServices services);

    // Opens the screen for a won level; `callback` gets the result once, when the coins have
    // landed. Ignored (with a warning) while the screen is open.
    void Show(const WinscreenData& data, std::function<void(WinScreenResult)> callback);
    bool IsShown() const { return _shown; }
    const WinscreenData& Data() const { return _data; }

    // The plain button: the level's reward as it is.
    void DefaultButtonHandler();
    // The advert button with the multiplier under the pointer.
    void RewardButtonHandler(int multiply);

    // Puts `rect` just above its parent's top edge and tweens it back to where it was.
    static TweenHandle MoveText(TweenRunner& tweens, UiRect& rect, float duration, Ease ease);

    WinscreenAdRewardUI& RewardAdBar() const { return _rewardAdBar; }
    UiButton& DefaultButton() const { return _defaultButton; }
    UiText& DefaultButtonText() const { return _defaultButtonTextUI; }
    WinScreenMapUI& Map() const { return _map; }
    UiRect& WinText() const { return _winTextUI; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void TitleArrived(std::uint64_t visit);
    void MapShown(std::uint64_t visit);
    void RewardedOutcome(bool success, int multiply);
    void Collect(int reward, bool adWatched, const UiRect& from);
    void Close(int reward, bool adWatched);
    // True while the visit `visit` is the open one.
    bool IsVisit(std::uint64_t visit) const { return _shown && visit == _visit; }

    WinscreenAdRewardUI& _rewardAdBar;
    UiButton& _defaultButton;
    UiRect& _defaultButtonLayout;
    const UiRect& _defaultCoinIcon;
    UiText& _defaultButtonTextUI;
    CoinsSpreaderUI& _coinsSpreader;
    WinScreenMapUI& _map;
    UiRect& _winTextUI;
    UiGraphic& _background;
    TweenRunner& _tweens;
    IHudAdsBridge& _ads;
    LevelAnalytic& _analytic;

    std::function<void(WinScreenResult)> _callback;
    WinscreenData _data;
    glm::vec4 _backgroundColor{1.0f};  // as built; the fade goes back to it
    RectAnchors _titleAnchors;         // the title's place as built; it slides in to it
    std::uint64_t _visit = 0;
    bool _shown = false;
    bool _collecting = false;
    TweenHandle _title;
    TweenHandle _pulse;
};

}  // namespace cf
