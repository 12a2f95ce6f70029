/*
 * Runs a shop visit from opening to leaving. Activate builds one data cell per skin, hands them to
 * the window and subscribes to its clicks; a cell click only changes _selected, and
 * SelectionChanged then updates the equip button and the preview. A watched video adds the
 * selected skin to the storage, and BackClicked stores the choice, takes the visit down and
 * announces the close. _visit holds the subscriptions of one visit, and _visitNumber tells a late
 * video outcome which visit it belongs to.
 */
#include "game/economy/ShopManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "game/ads/ZLAdsManager.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/economy/PlayerSkinData.h"
#include "game/economy/PlayerSkinDistributor.h"
#include "game/economy/ShopCellUI.h"
#include "game/economy/ShopSkinUnit.h"
#include "game/economy/ShopWindowUI.h"
#include "game/economy/SkinCellData.h"
#include "game/economy/SkinLockers.h"
#include "game/flow/GameStorage.h"

namespace cf {

namespace {

// The default skin first, the level-locked ones by the level that unlocks them, the rest last.
int SortKey(const PlayerSkinData& skin) {
    // Skin 0 gets -1, a skin opening from level 12 gets 12, and one with another kind of locker
    // gets INT_MAX.
    if (skin.ID() == 0) return -1;
    if (const auto* level = dynamic_cast<const LevelSkinLocker*>(&skin.SkinLocker())) return level->OpenFromLevel();
    return INT_MAX;
}

}  // namespace

ShopManager::ShopManager(GameStorage& gameStorage, PlayerSkinDistributor& skinDistributor, LevelAnalytic& analytic)
    : _gameStorage(gameStorage), _skinDistributor(skinDistributor), _analytic(analytic) {}

// The visit's streams refer to the cells: they go first.
ShopManager::~ShopManager() { _visit.Dispose(); }

void ShopManager::Attach(ShopWindowUI& window, ShopSkinUnit& skinUnit, SceneObject& cameraTransform) {
    _shopWindow = &window;
    _skinUnit = &skinUnit;
    _cameraTransform = &cameraTransform;
}

void ShopManager::Activate() {
    if (!_shopWindow) {
        Log::Error("ShopManager: the shop has no window; it does not open");
        return;
    }
    // Cleared before GetCellsData, which sets _selected to null and then to the current skin: an
    // old subscription would pass both changes on to the window and the stage.
    _visit.Clear();
    ++_visitNumber;
    _active = true;
    _skinUnit->SetOwnerActive(true);
    GetCellsData();
    _shopWindow->Setup(Cells());
    _visit.Add(_shopWindow->OnCellClicked().Subscribe([this](ShopCellUI* cell) { CellClicked(*cell); }));
    _visit.Add(_shopWindow->OnEquipClicked().Subscribe([this](Unit) { EquipClicked(); }));
    _visit.Add(_shopWindow->OnBackClicked().Subscribe([this](Unit) { BackClicked(); }));
    // Follows the window's Setup, which hides the equip button and would undo what
    // SelectionChanged decides for the skin already selected.
    _visit.Add(_selected.Subscribe([this](const SkinCellData* cell) { SelectionChanged(cell); }));
}

// The previous visit's cells are dropped only once nothing of the window refers to them.
void ShopManager::GetCellsData() {
    _selected.SetValue(nullptr);
    _cells.clear();
    const int current = _gameStorage.SkinIndex.Value();
    const SkinCellData* selected = nullptr;
    for (const PlayerSkinData& skin : _skinDistributor.GetAllSkinData()) {
        _cells.push_back(std::make_unique<SkinCellData>(skin, _gameStorage, _selected));
        // The sort below moves the unique_ptrs, not the cells they own, so this raw pointer stays
        // valid. With no skin of the stored ID it stays null, and the shop opens with nothing
        // selected.
        if (skin.ID() == current) selected = _cells.back().get();
    }
    // Stable, so skins with equal keys, such as the INT_MAX ones, keep the distributor's order.
    std::stable_sort(_cells.begin(), _cells.end(), [](const auto& a, const auto& b) {
        return SortKey(a->SkinData()) < SortKey(b->SkinData());
    });
    // Set before the window makes its cells, so that the selected cell learns of it in its first
    // notification, the one that plays no sound.
    _selected.SetValue(selected);
}

std::vector<const SkinCellData*> ShopManager::Cells() const {
    std::vector<const SkinCellData*> cells;
    for (const auto& cell : _cells) cells.push_back(cell.get());
    return cells;
}

// A skin still locked and not owned can't be chosen.
void ShopManager::CellClicked(const ShopCellUI& cell) {
    const SkinCellData* data = cell.Data();
    if (data && data->CanOpen()) _selected.SetValue(data);
}

void ShopManager::SelectionChanged(const SkinCellData* cell) {
    if (!cell) {
        _shopWindow->ShowEquipButton(false);
        _skinUnit->Setup(nullptr);
        return;
    }
    _shopWindow->ShowEquipButton(!cell->InCollection().Value());
    _skinUnit->Setup(cell->SkinData().Unit());
}

void ShopManager::EquipClicked() {
    const LifetimeToken alive = _lifetime.Token();
    ZLAdsManager::showRewarded(ZLAdsManager::Shop, [this, alive, visit = _visitNumber](bool watched) {
        // The token is tested before the members, which can't be read once the manager is gone.
        // _active alone is not enough: a video started in visit 3 and finished in visit 4 finds
        // the shop active, and only the number tells them apart.
        if (!watched || !alive.IsAlive() || !_active || visit != _visitNumber) return;
        const SkinCellData* cell = _selected.Value();
        if (!cell) return;
        const int id = cell->SkinData().ID();
        if (!_gameStorage.Skins.Contain(id)) _gameStorage.Skins.Add(id);
        _analytic.TrackShopRewardSkin(id);
        _obtained.OnNext(SkinObtained{id, SkinObtained::Way::Shop});
        // Getting the skin does not change the selection, so SelectionChanged does not run and the
        // button is decided again here.
        _shopWindow->ShowEquipButton(!cell->InCollection().Value());
    });
}

void ShopManager::BackClicked() {
    if (const SkinCellData* cell = _selected.Value(); cell && cell->InCollection().Value())
        _gameStorage.SkinIndex.SetValue(cell->SkinData().ID());
    _visit.Clear();
    _shopWindow->Close();
    _skinUnit->Setup(nullptr);
    _skinUnit->SetOwnerActive(false);
    _active = false;
    // Comes last, so subscribers find the window closed, the preview gone and IsActive() false.
    _onClosed.OnNext(Unit{});
}

}  // namespace cf
