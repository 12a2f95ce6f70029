#pragma once

#include <memory>
#include <vector>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/Lifetime.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/economy/SkinObtained.h"

namespace cf {

class GameStorage;
class LevelAnalytic;
class PlayerSkinDistributor;
class SceneObject;
class ShopCellUI;
class ShopSkinUnit;
class ShopWindowUI;
class SkinCellData;

// The skin shop: every skin in a grid (the default skin first, the level-locked ones by their
// unlock level, the others last), the selected one previewed on the shop's stage, a rewarded
// video that gets the selected skin when it is open to have but not owned, and, on leaving, the
// selected skin worn from then on when it is owned. Skins are never bought with coins.
//
// Lifetime: one for the game scene; the storage, the skins, the analytics, the window and the
// stage must outlive it. A visit's subscriptions end when the player leaves; an advert outcome
// that comes after the visit is dropped. OnClosed() and Obtained() may be subscribed for as long
// as it lives.
class ShopManager {
public:
    ShopManager(GameStorage& gameStorage, PlayerSkinDistributor& skinDistributor, LevelAnalytic& analytic);
    ShopManager(const ShopManager&) = delete;
    ShopManager& operator=(const ShopManager&) = delete;
    ~ShopManager();

    // The shop's interface and stage; the shop can't open before they are given.
    void Attach(ShopWindowUI& window, ShopSkinUnit& skinUnit, SceneObject& cameraTransform);

    // Where the camera looks while the shop is open; null before Attach.
    const SceneObject* CameraTransform() const { return _cameraTransform; }
    // Opens the shop.
    void Activate();
    bool IsActive() const { return _active; }

    // The player left the shop.
    Observable<Unit> OnClosed() const { return _onClosed.AsObservable(); }
    // Every skin the shop's video got.
    Observable<SkinObtained> Obtained() const { return _obtained.AsObservable(); }

    const IReadOnlyReactiveProperty<const SkinCellData*>& Selected() const { return _selected; }
    // The cells of the current visit, in shop order.
    std::vector<const SkinCellData*> Cells() const;
    ShopWindowUI* Window() const { return _shopWindow; }
    ShopSkinUnit* SkinUnit() const { return _skinUnit; }

private:
    void GetCellsData();
    void CellClicked(const ShopCellUI& cell);
    void SelectionChanged(const SkinCellData* cell);
    void EquipClicked();
    void BackClicked();

    GameStorage& _gameStorage;
    PlayerSkinDistributor& _skinDistributor;
    LevelAnalytic& _analytic;
    ShopWindowUI* _shopWindow = nullptr;
    ShopSkinUnit* _skinUnit = nullptr;
    SceneObject* _cameraTransform = nullptr;

    std::vector<std::unique_ptr<SkinCellData>> _cells;
    ReactiveProperty<const SkinCellData*> _selected{nullptr};
    Subject<Unit> _onClosed;
    Subject<SkinObtained> _obtained;
    CompositeDisposable _visit;
    int _visitNumber = 0;
    bool _active = false;
    Lifetime _lifetime;  // declared last: ends first
};

}  // namespace cf
