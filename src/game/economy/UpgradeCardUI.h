#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiImage.h"
#include "game/economy/UpgradeStatConfig.h"
#include "game/frontend/localization/LocalizationString.h"

namespace cf {

class SceneObject;
class TweenRunner;
class UiButton;
class UiRect;
class UiText;

// What one upgrade card is made of.
struct UpgradeCardParts {
    UiButton& Button;
    UiImage& Background;  // the card's face; also what the pop-up punches
    UiImage& Emblem;      // the kind's picture
    SceneObject& Mask;    // the dimming over a step the player can't pay for
    UiText& Title;
    UiText& Level;
    UiText& Cost;
    UiRect& CostLayout;  // the row of price and icon, re-centred on every price change
    UiImage& CostIcon;
    UiImage::Painter CoinSprite;
    UiImage::Painter AdSprite;
    LocalizationString LevelLocal;     // the word before the level number
    LocalizationString FreeLocal;      // the price of a step offered for a video
    LocalizationString MaxLevelLocal;  // the price once the last level is reached ("已满级")
};

// One card of the upgrade bar: the kind's title and level, and the price of the next step in
// one of four states (coins it can pay, a free step for a video, coins it can't pay, the last
// level reached). The bar decides the state; the card shows it.
//
// Lifetime: on the card's object under the bar; its parts are below it. Clicked() ends with the
// card; the pop-up runs on real time and is tied to the background. Built by code; not copied
// with templates.
class UpgradeCardUI : public Component {
public:
    static constexpr float POPUP_PUNCH = 0.2f;     // scale added at the punch's peak
    static constexpr float POPUP_SECONDS = 0.5f;   // real time
    static constexpr int POPUP_VIBRATO = 3;

    UpgradeCardUI(UpgradeCardParts parts, TweenRunner& tweens);

    // Shows `config`'s kind and takes the rewarded-video placement of that kind.
    void Setup(const UpgradeStatConfig& config);
    const UpgradeStatConfig& Config() const { return _config; }
    // The rewarded-video placement of the card's kind; empty for a kind outside the three.
    std::string_view Place() const { return place; }

    // The stored 0-based level, shown counted from 1.
    void SetLevel(int level);
    void SetCost(int cost);
    void SetAdCost();
    void SetFailCostCost(int cost);
    void SetMaxLevel();
    // Punches the card, starting over when a punch is still under way.
    void Popup();

    // The card, at each click of its button.
    Observable<UpgradeCardUI*> Clicked() const { return _clicked.AsObservable(); }

    UiButton& Button() const { return _button; }
    const UiText& LevelText() const { return _levelTextMeshUI; }
    const UiText& CostText() const { return _costTextMeshUI; }
    const UiImage& CostIcon() const { return _costIcon; }
    const UiImage& Background() const { return _background; }
    bool MaskShown() const;
    bool CostIconShown() const;
    // The icon drawn beside the price: true for the video mark, false for the coin.
    bool ShowsAdIcon() const { return _iconPainted.value_or(false); }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void ShowPrice(bool mask, bool adIcon, std::string text);

    UiButton& _button;
    UiImage& _background;
    UiImage& _emblem;
    SceneObject& mask;
    UiText& _titleTextMeshUI;
    UiText& _levelTextMeshUI;
    UiText& _costTextMeshUI;
    UiRect& _costLayout;
    UiImage& _costIcon;
    UiImage::Painter _coinSprite;
    UiImage::Painter _adSprite;
    LocalizationString _levelLocal;
    LocalizationString _freeLocal;
    LocalizationString _maxLevelLocal;
    TweenRunner& _tweens;

    Subject<UpgradeCardUI*> _clicked;
    UpgradeStatConfig _config;
    TweenHandle _popupTween;
    std::string_view place;
    std::optional<bool> _iconPainted;  // the icon painted: the video mark (true) or the coin
};

}  // namespace cf
