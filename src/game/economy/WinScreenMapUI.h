#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/economy/EconomyArt.h"
#include "game/economy/WinscreenMapConfig.h"

namespace cf {

class CanvasGroup;
class TweenRunner;
class UiImage;

// What the progress map is made of: the background (the sea), the bottom picture (the level
// just won) and the top one (the next level) that fades in over it, and the group that fades
// the whole map in.
struct WinScreenMapParts {
    UiImage& Background;
    UiImage& Bottom;
    UiImage& Top;
    CanvasGroup& Group;
};

// The win screen's progress map: the player's island as it was after the level just won, which
// swells and turns into the island after the next level, one more region taken.
//
// Lifetime: on the map's object, the parts below it; the animation runs on real time and is
// killed when the object is disabled or destroyed. The tween runner must outlive it. Built by
// code; not copied with templates.
class WinScreenMapUI : public Component {
public:
    static constexpr float FADE_SECONDS = 1.0f;
    static constexpr float SWELL_AT = 0.5f;  // seconds into the animation
    static constexpr float SWELL_SCALE = 1.1f;
    static constexpr float SWELL_SECONDS = 0.25f;
    static constexpr float CROSS_FADE_AT = 1.0f;
    static constexpr float CROSS_FADE_SECONDS = 0.5f;
    static constexpr float SHRINK_AT = 1.75f;

    WinScreenMapUI(WinScreenMapParts parts, WinscreenMapConfig config, EconomyArt::IslandColors colors,
                   TweenRunner& tweens);

    // Sets the pictures of the won level `levelIndex` and the next, the map hidden.
    void PrepareFor(int levelIndex);
    // Fades the map in and cross-fades to the next level's picture.
    Sequence Show();

    const WinscreenMapConfig& Config() const { return _config; }
    // The pictures PrepareFor chose: (won level, next level).
    const std::pair<WinscreenMapData, WinscreenMapData>& Shown() const { return _shown; }
    UiImage& Top() const { return _top; }
    UiImage& Bottom() const { return _bottom; }
    CanvasGroup& Group() const { return _canvasGroup; }

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    UiImage& _background;
    UiImage& _bottom;
    UiImage& _top;
    CanvasGroup& _canvasGroup;
    WinscreenMapConfig _config;
    EconomyArt::IslandColors _colors;
    TweenRunner& _tweens;
    Sequence _animation;
    std::pair<WinscreenMapData, WinscreenMapData> _shown;
};

}  // namespace cf
