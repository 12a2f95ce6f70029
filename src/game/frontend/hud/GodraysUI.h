#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/frontend/hud/HudSettings.h"

namespace cf {

class TweenRunner;
class UiImage;

// The rotating god rays behind reward windows: two images below the element's object, each
// turning endlessly from 0 to its end rotation over its duration (the rays with a linear ease,
// the shines with a flash ease), in real time whatever the game's time scale. The loops run
// while the object is enabled: disabling rewinds and stops them, enabling starts a fresh pair.
// Built by code; not copied with templates.
class GodraysUI : public Component {
public:
    GodraysUI(UiImage& rays, UiImage& shines, const GodraysSettings& settings, TweenRunner& tweens);

    UiImage& Rays() const { return _rays; }
    UiImage& Shines() const { return _shines; }

    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    TweenHandle Loop(UiImage& image, float endRotation, float duration, Ease ease);

    UiImage& _rays;
    UiImage& _shines;
    float _raysDuration;       // seconds per pass
    float _raysEndRotation;    // degrees
    float _shinesDuration;     // seconds per pass
    float _shinesEndRotation;  // degrees
    TweenRunner& _tweens;
    TweenHandle _raysLoop;
    TweenHandle _shinesLoop;
};

}  // namespace cf
