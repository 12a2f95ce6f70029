/*
 * Builds tweens for interface elements from a getter and a setter that reach the element by
 * reference. Vector properties of a rectangle go through RectTween and then Linked, and the two
 * alpha fades call Linked directly. Anchors, colour and fill go instead to overloads that take the
 * callbacks and the owner's lifetime. Both routes tie the tween to the element's owner, because
 * the captured references must not be used once that object is gone.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace cf {
namespace {

// Callers name T themselves, since the lambdas they pass are not Getter<T> or Setter<T> objects
// from which it could be deduced. The link is made to the owning object, not to the component.
template <class T>
TweenHandle Linked(TweenRunner& runner, Component& element, Getter<T> getter, Setter<T> setter, const T& end,
                   float duration) {
    return runner.To<T>(std::move(getter), std::move(setter), end, duration).SetLink(element.Owner());
}

// A point of a rectangle read and written through its getter and setter.
TweenHandle RectTween(TweenRunner& runner, UiRect& rect, glm::vec2 (UiRect::*get)() const,
                      void (UiRect::*set)(glm::vec2), glm::vec2 end, float duration) {
    // The member pointers are captured by value because they are parameters of this call and the
    // tween runs after it returns. The rectangle is captured by reference, so the tween works on
    // the live element.
    return Linked<glm::vec2>(
        runner, rect, [&rect, get] { return (rect.*get)(); }, [&rect, set](glm::vec2 v) { (rect.*set)(v); }, end,
        duration);
}

}  // namespace

TweenHandle TweenAnchors(TweenRunner& runner, UiRect& rect, const RectAnchors& end, float duration) {
    // The getter, setter and lifetime arguments select another overload, so this is not a
    // recursive call.
    return TweenAnchors(
        runner, [&rect] { return rect.Anchors(); }, [&rect](RectAnchors anchors) { rect.SetAnchors(anchors); },
        rect.OwnerLifetime(), end, duration);
}

TweenHandle TweenAnchorMin(TweenRunner& runner, UiRect& rect, glm::vec2 end, float duration) {
    return RectTween(runner, rect, &UiRect::AnchorMin, &UiRect::SetAnchorMin, end, duration);
}

TweenHandle TweenAnchorMax(TweenRunner& runner, UiRect& rect, glm::vec2 end, float duration) {
    return RectTween(runner, rect, &UiRect::AnchorMax, &UiRect::SetAnchorMax, end, duration);
}

TweenHandle TweenAnchoredPosition(TweenRunner& runner, UiRect& rect, glm::vec2 end, float duration) {
    return RectTween(runner, rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, end, duration);
}

TweenHandle TweenSizeDelta(TweenRunner& runner, UiRect& rect, glm::vec2 end, float duration) {
    return RectTween(runner, rect, &UiRect::SizeDelta, &UiRect::SetSizeDelta, end, duration);
}

TweenHandle TweenCanvasPosition(TweenRunner& runner, UiRect& rect, glm::vec2 end, float duration) {
    return RectTween(runner, rect, &UiRect::CanvasPosition, &UiRect::SetCanvasPosition, end, duration);
}

// The setter gets a whole vec4, alpha included, so a colour tween and a TweenAlpha on the same
// graphic would both write its alpha.
TweenHandle TweenColor(TweenRunner& runner, UiGraphic& graphic, const glm::vec4& end, float duration) {
    return TweenColor(
        runner, [&graphic] { return graphic.GetColor(); }, [&graphic](glm::vec4 c) { graphic.SetColor(c); },
        graphic.OwnerLifetime(), end, duration);
}

TweenHandle TweenAlpha(TweenRunner& runner, UiGraphic& graphic, float end, float duration) {
    return Linked<float>(
        runner, graphic, [&graphic] { return graphic.Alpha(); }, [&graphic](float a) { graphic.SetAlpha(a); }, end,
        duration);
}

TweenHandle TweenFill(TweenRunner& runner, UiImage& image, float end, float duration) {
    return TweenFill(
        runner, [&image] { return image.FillAmount(); }, [&image](float v) { image.SetFillAmount(v); },
        image.OwnerLifetime(), end, duration);
}

TweenHandle TweenAlpha(TweenRunner& runner, CanvasGroup& group, float end, float duration) {
    return Linked<float>(
        runner, group, [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, end, duration);
}

}  // namespace cf
