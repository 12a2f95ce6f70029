/*
 * Shows one upgrade kind and passes clicks on with the card itself as the value, so one handler
 * can serve the whole bar. Setup fills in what stays fixed for the kind; after that the bar calls
 * SetLevel and one of the price setters at each refresh. Three of those setters go through
 * ShowPrice, while SetMaxLevel works on its own.
 */
#include "game/economy/UpgradeCardUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/ads/ZLAdsManager.h"

namespace cf {

namespace {

std::string_view PlaceOf(UpgradeType type) {
    switch (type) {
        case UpgradeType::PowerStart: return ZLAdsManager::Upgrade_PowerStart;
        case UpgradeType::TroopsGrowth: return ZLAdsManager::Upgrade_TroopsGrowth;
        case UpgradeType::PerksFreq: return ZLAdsManager::Upgrade_PerksFreq;
    }
    return {};
}

}  // namespace

UpgradeCardUI::UpgradeCardUI(UpgradeCardParts parts, TweenRunner& tweens)
    : _button(parts.Button),
      _background(parts.Background),
      _emblem(parts.Emblem),
      mask(parts.Mask),
      _titleTextMeshUI(parts.Title),
      _levelTextMeshUI(parts.Level),
      _costTextMeshUI(parts.Cost),
      _costLayout(parts.CostLayout),
      _costIcon(parts.CostIcon),
      _coinSprite(std::move(parts.CoinSprite)),
      _adSprite(std::move(parts.AdSprite)),
      _levelLocal(std::move(parts.LevelLocal)),
      _freeLocal(std::move(parts.FreeLocal)),
      _maxLevelLocal(std::move(parts.MaxLevelLocal)),
      _tweens(tweens) {}

void UpgradeCardUI::OnAttach() {
    _button.OnClickAsObservable().Subscribe([this](const Unit&) { _clicked.OnNext(this); }).AddTo(OwnerLifetime());
}

void UpgradeCardUI::Setup(const UpgradeStatConfig& config) {
    _config = config;
    _background.SetPainter(config.Background);
    _emblem.SetPainter(config.Emblem);
    _titleTextMeshUI.SetText(config.Title());
    place = PlaceOf(config.Type);
}

void UpgradeCardUI::SetLevel(int level) {
    // Widened before adding 1, so even the largest int can't overflow; a stored 0 reads as 1.
    _levelTextMeshUI.SetText(_levelLocal.Value() + " " + std::to_string(static_cast<long long>(level) + 1));
}

void UpgradeCardUI::SetCost(int cost) { ShowPrice(false, false, std::to_string(cost)); }

void UpgradeCardUI::SetAdCost() { ShowPrice(false, true, _freeLocal.Value()); }

void UpgradeCardUI::SetFailCostCost(int cost) { ShowPrice(true, false, std::to_string(cost)); }

// Doesn't use ShowPrice, which would switch the icon back on: there is no price here, only the
// text, and the button stops taking clicks.
void UpgradeCardUI::SetMaxLevel() {
    mask.SetActive(false);
    _costIcon.Owner().SetActive(false);
    _costTextMeshUI.SetText(_maxLevelLocal.Value());
    _button.SetInteractable(false);
    _costLayout.MarkLayoutDirty();
}

void UpgradeCardUI::ShowPrice(bool masked, bool adIcon, std::string text) {
    mask.SetActive(masked);
    _costIcon.Owner().SetActive(true);
    // A new painter repaints the icon's kept picture: only when the icon changes.
    if (_iconPainted != adIcon) _costIcon.SetPainter(adIcon ? _adSprite : _coinSprite);
    // Empty until the first price, and an empty optional differs from both true and false, so the
    // first call always paints.
    _iconPainted = adIcon;
    _costTextMeshUI.SetText(std::move(text));
    _costLayout.MarkLayoutDirty();
}

bool UpgradeCardUI::MaskShown() const { return mask.ActiveSelf(); }

bool UpgradeCardUI::CostIconShown() const { return _costIcon.Owner().ActiveSelf(); }

void UpgradeCardUI::Popup() {
    // Rewinding first puts the scale back to where the punch began. A new punch started halfway,
    // say at 1.1, would take that as its resting size and leave the card enlarged.
    if (_popupTween.IsActive()) {
        _popupTween.Rewind();
        _popupTween.Kill();
    }
    _popupTween = PunchScale(_tweens, _background.Owner(), glm::vec3(POPUP_PUNCH), POPUP_SECONDS, POPUP_VIBRATO, 1.0f)
                      .SetClock(Clock::Unscaled)
                      .SetLink(_background.Owner());
}

}  // namespace cf
