/*
 * Lays out the skin cells and passes clicks up, leaving the decisions to its subscriber. Setup
 * activates the window, replaces the old cells and resets the equip button to hidden, so
 * ShowEquipButton has to be called after it. Close stops the button's scaling and clears the cells
 * before deactivating the window. The button's interactable flag doubles as the record of whether
 * it is shown.
 */
#include "game/economy/ShopWindowUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "game/ads/ZLAdsManager.h"
#include "game/economy/ShopCellUI.h"
#include "game/economy/SkinCellData.h"

namespace cf {

ShopWindowUI::ShopWindowUI(ShopWindowParts parts)
    : _cellsContainer(parts.CellsContainer),
      _cellTemplate(std::move(parts.CellTemplate)),
      _skinIcon(std::move(parts.SkinIcon)),
      _backButton(parts.BackButton),
      _equipButton(parts.EquipButton),
      _tweens(parts.Tweens) {}

void ShopWindowUI::OnAttach() {
    Lifetime& lifetime = OwnerLifetime();
    _backButton.OnClickAsObservable().Subscribe([this](const Unit&) { _onBackClicked.OnNext(Unit{}); }).AddTo(lifetime);
    _equipButton.OnClickAsObservable().Subscribe([this](const Unit&) { _onEquipClicked.OnNext(Unit{}); }).AddTo(lifetime);
}

void ShopWindowUI::Setup(const std::vector<const SkinCellData*>& cells) {
    SetOwnerActive(true);
    ClearCells();
    for (const SkinCellData* data : cells) {
        ShopCellUI& cell = _cellTemplate(_cellsContainer);
        // The cell is not in _cells yet, so the current size is its index, starting from 0.
        Place(cell, static_cast<int>(_cells.size()));
        cell.Setup(*data, _skinIcon(data->SkinData()));
        cell.OnClicked().Subscribe([this](ShopCellUI* clicked) { _onCellClicked.OnNext(clicked); }).AddTo(cell.Owner().GetLifetime());
        _cells.push_back(&cell);
    }
    // A scaling still running would overwrite the zero scale set below. The flag and the scale are
    // reset together because ShowEquipButton takes the flag as the button's state.
    _equipTween.Kill();
    _equipButton.SetInteractable(false);
    _equipButton.Owner().SetLocalScale(glm::vec3(0.0f));
}

// Every child goes, not only the cells made here: the container is the cells' alone.
void ShopWindowUI::ClearCells() {
    // Ends each cell's subscriptions to its skin data, so the owner of that data may drop it once
    // this returns.
    for (ShopCellUI* cell : _cells) cell->Forget();
    _cells.clear();
    for (std::size_t i = 0; i < _cellsContainer.ChildCount(); ++i) _cellsContainer.GetChild(i).Destroy();
}

// Rows of COLUMNS from the top, each row centred.
void ShopWindowUI::Place(ShopCellUI& cell, int index) const {
    // Positions count from the container's top centre, with y going down as negative. For cells of
    // 100 by 120, index 5 is column 1, row 1: x = (1 - 1.5) * 114 = -57 and y = -(136 + 60) =
    // -196. The outer columns stand at -171 and 171.
    UiRect& rect = UiRect::On(cell.Owner());
    const glm::vec2 size = rect.SizeDelta();
    const glm::vec2 gap{14.0f, 16.0f};
    const int column = index % COLUMNS;
    const int row = index / COLUMNS;
    const float x = (static_cast<float>(column) - (COLUMNS - 1) * 0.5f) * (size.x + gap.x);
    const float y = -(static_cast<float>(row) * (size.y + gap.y) + size.y * 0.5f);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetAnchoredPosition({x, y});
}

void ShopWindowUI::Close() {
    _equipTween.Kill();
    ClearCells();
    SetOwnerActive(false);
}

bool ShopWindowUI::IsOpen() const { return Owner().ActiveSelf(); }

void ShopWindowUI::ShowEquipButton(bool isShow) {
    const bool wanted = isShow && ZLAdsManager::isRewardedAvailableImmediately_event(ZLAdsManager::Shop);
    if (_equipButton.Interactable() == wanted) return;
    _equipButton.SetInteractable(wanted);
    // A hide that comes during the half-second show must stop it first, or both would write the
    // scale.
    _equipTween.Kill();
    _equipTween = TweenScale(_tweens, _equipButton.Owner(), wanted ? 1.0f : 0.0f,
                             wanted ? EQUIP_SHOW_SECONDS : EQUIP_HIDE_SECONDS)
                      .SetClock(Clock::Unscaled)
                      .SetLink(_equipButton.Owner());
}

}  // namespace cf
