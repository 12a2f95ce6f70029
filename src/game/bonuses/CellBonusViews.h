#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/tween/TweenHandle.h"
#include "game/bonuses/BaseBonusView.h"
#include "game/bonuses/BonusKinds.h"
#include "game/bonuses/BonusServices.h"

namespace cf {

class BonusBanner;
class BonusFigure;

// The bomb on an enemy cell: the cell sends nothing while it lies there; the player's capture
// of the cell takes it away; taking it drops the stack to 0 and it goes off.
//
// Lifetime: made by its configuration; destroys itself a second (real time) after going off, or
// once it has shrunk away. However it goes, the cell may attack again.
class BombBonusView : public BaseBonusView {
public:
    static constexpr const char* BANNER_TEXT = "-100%";
    static constexpr float PUNCH = 0.25f;
    static constexpr int PUNCH_VIBRATO = 10;
    static constexpr float REMOVE_AFTER_BURST_SECONDS = 1.0f;

    BombBonusView(BonusServices services, BonusLook look) : BaseBonusView(BonusType::Bomb), _services(services), _look(look) {}

    void SetCell(MapCell& cell) override;
    void Activate() override;
    void Deactivate() override;
    void OnDestroy() override;
    // The banner's text.
    std::string BannerText() const { return BANNER_TEXT; }
    // The player tapped its banner.
    void OnBannerClicked() { RaiseClicked(); }

private:
    void RemoveFromCell();

    BonusServices _services;
    BonusLook _look;
    BonusFigure* _bomb = nullptr;  // on a child object
    Handle<BonusBanner> _banner;   // goes with this object
};

// The arrows turning round a growth bonus's cell.
class GrowthBonusArrows {
public:
    GrowthBonusArrows(TweenRunner& tweens, SceneObject& arrows) : _tweens(tweens), _arrows(arrows) {}
    ~GrowthBonusArrows() { StopIdle(); }

    // Starts turning and grows the arrows up; returns the growing.
    TweenHandle Activate();
    // Shrinks them down, then stops turning; returns the shrinking.
    TweenHandle Deactivate();

private:
    void StopIdle();

    TweenRunner& _tweens;
    SceneObject& _arrows;
    TweenHandle _idleSequence;
};

// Growth on the player's strongest cell: taking it adds its units to the stack; the player's
// loss of the cell takes it away.
//
// A banner over a cell-bound bonus that raises the view's Clicked; none without a banners layer.
Handle<BonusBanner> MakeBanner(const BonusServices& services, SceneObject& view, const std::string& text,
                               std::function<void()> clicked);

// Lifetime: made by its configuration; destroys itself once its closing animation is over.
class GrowthBonusView : public BaseBonusView {
public:
    static constexpr float FIELD_RISE = 1.5f;
    static constexpr float FIELD_SECONDS = 0.5f;

    explicit GrowthBonusView(BonusServices services) : BaseBonusView(BonusType::Multiply), _services(services) {}
    ~GrowthBonusView() override;

    void Setup(std::int32_t unitsCount, const LocalizationString& evolveText);
    void Activate() override;
    void Deactivate() override;
    std::int32_t UnitsCount() const { return _unitsCount; }
    const std::string& BannerText() const { return _bannerText; }
    void OnBannerClicked() { RaiseClicked(); }

private:
    BonusServices _services;
    std::int32_t _unitsCount = 0;
    std::string _bannerText;
    std::unique_ptr<GrowthBonusArrows> _arrows;
    BonusFigure* _aura = nullptr;
    BonusFigure* _magicField = nullptr;
    Handle<BonusBanner> _banner;  // goes with this object
};

}  // namespace cf
