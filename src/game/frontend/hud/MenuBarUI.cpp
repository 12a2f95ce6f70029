#include "game/frontend/hud/MenuBarUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/frontend/hud/MenuSettingsWindowUI.h"

namespace cf {

MenuBarUI::MenuBarUI(const MenuBarParts& parts, TweenRunner& tweens)
    : _button(parts.Button),
      _buttonGroup(parts.ButtonGroup),
      _content(parts.Content),
      _settingsWindow(parts.SettingsWindow),
      _tweens(tweens),
      _restingAnchors(parts.Content.Anchors()) {}

void MenuBarUI::OnAttach() {
    _button.OnClickAsObservable().Subscribe([this](const Unit&) { ClickHandler(); }).AddTo(OwnerLifetime());
}

bool MenuBarUI::IsShown() const { return _button.Interactable(); }

void MenuBarUI::Show() {
    // A hide still sliding out would otherwise put the panel away once it ends.
    _hideAnimation.Kill();
    _content.Owner().SetActive(true);
    SetButtonShown(true);
    _animation.Kill();
    _animation = MoveRectFromOut();
}

void MenuBarUI::Hide() {
    if (!IsShown()) return;
    _animation.Rewind();
    _animation.Kill();
    SetButtonShown(false);
    _hideAnimation = MoveRectToOut().OnComplete([this] {
        _content.Owner().SetActive(false);
        _content.SetAnchors(_restingAnchors);
    });
}

void MenuBarUI::ClickHandler() {
    Hide();
    _settingsWindow.Show([this] { Show(); });
}

void MenuBarUI::SetButtonShown(bool shown) {
    _button.SetInteractable(shown);
    _buttonGroup.SetAlpha(shown ? 1.0f : 0.0f);
    _buttonGroup.SetInteractable(shown);
    _buttonGroup.SetBlocksRaycasts(shown);
}

RectAnchors MenuBarUI::OutAnchors() const {
    const float width = _restingAnchors.max.x - _restingAnchors.min.x;
    return {{-width, _restingAnchors.min.y}, {0.0f, _restingAnchors.max.y}};
}

TweenHandle MenuBarUI::MoveRectFromOut() {
    _content.SetAnchors(OutAnchors());
    return TweenAnchors(_tweens, _content, _restingAnchors, SHOW_SECONDS).SetEase(Ease::OutBounce).SetClock(Clock::Unscaled);
}

TweenHandle MenuBarUI::MoveRectToOut() {
    return TweenAnchors(_tweens, _content, OutAnchors(), HIDE_SECONDS).SetEase(Ease::InCubic).SetClock(Clock::Unscaled);
}

}  // namespace cf
