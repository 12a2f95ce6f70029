/*
 * Runs the win screen's progress map as one sequence over two stacked pictures. PrepareFor picks
 * the pair for a level and resets alpha, scale and tints; Show animates from whatever state it
 * finds, so PrepareFor has to come before each Show. Both kill the sequence in _animation first,
 * so an earlier run stops driving the same objects.
 */
#include "game/economy/WinScreenMapUI.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace cf {

namespace {
const glm::vec4 OPAQUE_WHITE{1.0f};
// White at zero alpha, so the cross-fade changes only opacity and leaves the picture's own colours
// alone.
const glm::vec4 CLEAR_WHITE{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace

WinScreenMapUI::WinScreenMapUI(WinScreenMapParts parts, WinscreenMapConfig config, EconomyArt::IslandColors colors,
                               TweenRunner& tweens)
    : _background(parts.Background),
      _bottom(parts.Bottom),
      _top(parts.Top),
      _canvasGroup(parts.Group),
      _config(std::move(config)),
      _colors(colors),
      _tweens(tweens) {}

void WinScreenMapUI::PrepareFor(int levelIndex) {
    _animation.Kill();
    _shown = _config.GetLevelMaps(levelIndex);
    const auto& [current, next] = _shown;
    _canvasGroup.SetAlpha(0.0f);
    SetOwnerLocalScale(1.0f);
    _top.SetColor(CLEAR_WHITE);
    _bottom.SetColor(OPAQUE_WHITE);
    _bottom.SetPainter(EconomyArt::Island(current.Map, _colors));
    _top.SetPainter(EconomyArt::Island(next.Map, _colors));
    _background.SetPainter(EconomyArt::Sea(next.Background));
}

Sequence WinScreenMapUI::Show() {
    _animation.Kill();
    SceneObject& map = Owner();
    _animation = _tweens.CreateSequence();
    // With the header's timings: fade 0 to 1 s, swell 0.5 to 0.75, cross-fade 1.0 to 1.5, shrink
    // 1.75 to 2.0.
    _animation.Insert(0.0f, TweenAlpha(_tweens, _canvasGroup, 1.0f, FADE_SECONDS))
        .Insert(SWELL_AT, TweenScale(_tweens, map, SWELL_SCALE, SWELL_SECONDS))
        .Insert(CROSS_FADE_AT, TweenColor(_tweens, _top, OPAQUE_WHITE, CROSS_FADE_SECONDS).SetEase(Ease::InCubic))
        .Insert(CROSS_FADE_AT, TweenColor(_tweens, _bottom, CLEAR_WHITE, CROSS_FADE_SECONDS).SetEase(Ease::InCubic))
        .Insert(SHRINK_AT, TweenScale(_tweens, map, 1.0f, SWELL_SECONDS));
    _animation.SetClock(Clock::Unscaled).SetLink(map, LinkBehaviour::KillOnDisable);
    return _animation;
}

}  // namespace cf
