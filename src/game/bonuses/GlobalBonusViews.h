#pragma once

#include <vector>

#include "engine/core/Disposable.h"
#include "game/bonuses/BaseBonusView.h"
#include "game/bonuses/BonusServices.h"

namespace cf {

class BonusFigure;
class MapCell;
class MapCellsContainer;

// The green field under a boosted cell: it glows while the player owns the cell.
class GrowthFieldVFX : public Component {
public:
    void Setup(MapCell& cell);
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    BonusFigure* _vfx = nullptr;
};

// The ice on a frozen cell: while an enemy team owns the cell it neither grows nor attacks;
// taken by the player (or by nobody) it thaws, and it thaws when the field goes.
class FreezeFieldVFX : public Component {
public:
    explicit FreezeFieldVFX(BonusServices services) : _services(services) {}

    void Setup(MapCell& cell);
    bool IsActive() const { return _isActive; }
    MapCell* CurrentCell() const { return _cell.Get(); }

    // Its ice goes with it: only the cell thaws.
    void OnDestroy() override { Thaw(false); }
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Freeze();
    void Thaw(bool melt);

    BonusServices _services;
    Handle<MapCell> _cell;
    BonusFigure* _ice = nullptr;
    bool _isActive = false;
    Disposable _holdGrowth;  // every frame while frozen
};

// What the three global kinds share: they lie at the world's origin, are taken through the
// bonus window only (Clicked never fires), and go at once when they expire.
class GlobalBonusView : public BaseBonusView {
public:
    GlobalBonusView(BonusType type, BonusServices services) : BaseBonusView(type), _services(services) {}

    void Setup(MapCellsContainer& cellContainer, float duration);
    void Deactivate() override;

protected:
    BonusServices _services;
    MapCellsContainer* _cellContainer = nullptr;
    float _duration = 0.0f;
};

// Boost: the player's cells grow faster for a while of real time; the factor goes back to 1
// when the view goes, for whatever reason.
class BoostBonusView : public GlobalBonusView {
public:
    BoostBonusView(BonusServices services) : GlobalBonusView(BonusType::Boost, services) {}

    void Setup(MapCellsContainer& cellContainer, float duration, float factor);
    void Activate() override;
    void OnDestroy() override;

private:
    float _factor = 1.0f;
    LevelCustomer* _levelCustomer = nullptr;  // set once taken
};

// Freeze: the enemy cells stop growing and attacking for a while of real time; every cell
// thaws when the view goes.
class FreezeBonusView : public GlobalBonusView {
public:
    FreezeBonusView(BonusServices services) : GlobalBonusView(BonusType::Freeze, services) {}

    void Activate() override;
};

// Poison: every enemy stack keeps a share of its power, once, when taken.
class PoisonBonusView : public GlobalBonusView {
public:
    static constexpr float CLOUD_SECONDS = 3.0f;

    PoisonBonusView(BonusServices services) : GlobalBonusView(BonusType::Poison, services) {}

    void Setup(MapCellsContainer& cellContainer, float decreaseFactor);
    void Activate() override;
    // Power x factor in single precision, truncated toward zero.
    static std::int32_t Poisoned(std::int32_t power, float decreaseFactor);

private:
    float _decreaseFactor = 1.0f;
};

}  // namespace cf
