#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace cf {

class IHudAdsBridge;
class RestartFactor;
class SceneObject;
class Time;
class TweenRunner;
class UiButton;
class UiText;

// What the restart menu is made of.
struct RestartMenuParts {
    UiButton& RestartButton;  // the plain restart
    UiButton& VipButton;      // the restart with more troops, for a rewarded video
    UiButton& CloseButton;    // back to the level; not offered after a loss
    UiText& PercentTextMesh;  // the troops the video gives, as a percentage
    SceneObject& FailedText;  // shown only after a loss
    SceneObject& FailedIcon;
    SceneObject& TitleText;  // shown only for a restart asked for during play
    SceneObject& Panel;      // the body that pops in
};

// The services the menu calls; all of them must outlive it.
struct RestartMenuServices {
    RestartFactor& Factor;  // counts plain restarts; gives the video restart's factor
    Time& Clocks;           // held at a time scale of 0 while the menu is open
    IHudAdsBridge& Ads;     // the native ad frame while the menu is open
    TweenRunner& Tweens;
};

// The menu that offers to play the level again: a plain restart (counted, so the next offer
// grows), or, after a rewarded video, a restart whose player cells start with more troops. It
// opens after a loss, when it cannot be closed, or from the restart button during play, when
// closing goes back to the level.
//
// Game time stands still while the menu is open: it sets the time scale to 0 when it opens
// (and again after a video that left it open) and gives back the scale it found when it closes,
// before it calls back.
//
// Lifetime: on the menu's object, which is inactive while the menu is closed; the parts are
// below it. The pop runs on real time and is tied to the panel; advert outcomes that arrive after
// the menu closed (or was destroyed) are dropped. Built by code; not copied with templates.
class RestartMenuUI : public Component {
public:
    // The language tables' bonus text, with "{0}" where the factor in percent goes.
    static constexpr const char* PERCENT_TEXT_KEY = "restart_bonus";

    // (with the video's bonus, factor): (false, 1) for the plain restart.
    using RestartCallback = std::function<void(bool isVip, float factor)>;

    RestartMenuUI(RestartMenuParts parts, RestartMenuServices services, float popDuration);

    // Opens the menu; exactly one of the two callbacks runs, once. Ignored (with a warning)
    // while the menu is open.
    void Show(bool isFailed, RestartCallback callback, std::function<void()> cancelCallback);
    bool IsOpen() const { return _open; }
    bool IsFailed() const { return isFailed; }

    void RestartHandler();
    void VipHandler();
    // Back to the level; does nothing after a loss.
    void CloseHandler();

    // The bonus text for `factor` in `pattern`: 1.5 in "x{0}%" gives "x150%".
    static std::string PercentText(const std::string& pattern, float factor);

    UiButton& RestartButton() const { return _restartButton; }
    UiButton& VipButton() const { return _vipButton; }
    UiButton& CloseButton() const { return _closeButton; }
    UiText& PercentTextMesh() const { return _percentTextMesh; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void VipOutcome(bool success);
    void Close(bool isVip, float factor);
    // The menu is closed: the time scale it found comes back, the native frame goes.
    void Leave();

    UiButton& _restartButton;
    UiButton& _vipButton;
    UiButton& _closeButton;
    UiText& _percentTextMesh;
    SceneObject& _failedText;
    SceneObject& _failedIcon;
    SceneObject& _titleText;
    SceneObject& _panel;
    RestartFactor& _restartFactor;
    Time& _time;
    IHudAdsBridge& _ads;
    TweenRunner& _tweens;
    float _popDuration;  // real seconds

    RestartCallback _callback;
    std::function<void()> _cancelCallback;
    bool isFailed = false;
    bool _open = false;
    float _timeScaleBefore = 1.0f;
    std::uint64_t _visit = 0;
    TweenHandle _pop;
};

}  // namespace cf
