#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiImage.h"

namespace cf {

class PlayerSkinData;
class SceneObject;
class ShopCellUI;
class SkinCellData;
class TweenRunner;
class UiButton;

// What the shop window is made of and works with; the references must outlive it.
struct ShopWindowParts {
    SceneObject& CellsContainer;
    // Makes one cell (not yet set up) under the container: the window's cell template.
    std::function<ShopCellUI&(SceneObject& container)> CellTemplate;
    // The figure a skin's cell shows.
    std::function<UiImage::Painter(const PlayerSkinData&)> SkinIcon;
    UiButton& BackButton;
    UiButton& EquipButton;  // gets the selected skin for a rewarded video
    TweenRunner& Tweens;
};

// The shop's interface: a grid of skin cells, the back button and the button that gets the
// selected skin for a video. It lays out and forwards; the shop manager decides.
//
// Lifetime: on the window's object, inactive while the shop is closed; its parts are below it.
// The cells are remade at every Setup. The equip button's scaling runs on real time, tied to it.
// Built by code; not copied with templates.
class ShopWindowUI : public Component {
public:
    static constexpr int COLUMNS = 4;
    static constexpr float EQUIP_SHOW_SECONDS = 0.5f;
    static constexpr float EQUIP_HIDE_SECONDS = 0.25f;

    explicit ShopWindowUI(ShopWindowParts parts);

    // Opens the window on `cells`, one cell each in this order; the data must outlive the cells
    // (until the next Setup).
    void Setup(const std::vector<const SkinCellData*>& cells);
    void Close();
    bool IsOpen() const;
    // Shows the equip button when `isShow` and a rewarded video is ready for the shop now;
    // hides it otherwise. Scales only on a change.
    void ShowEquipButton(bool isShow);

    Observable<ShopCellUI*> OnCellClicked() const { return _onCellClicked.AsObservable(); }
    Observable<Unit> OnBackClicked() const { return _onBackClicked.AsObservable(); }
    Observable<Unit> OnEquipClicked() const { return _onEquipClicked.AsObservable(); }

    const std::vector<ShopCellUI*>& Cells() const { return _cells; }
    UiButton& BackButton() const { return _backButton; }
    UiButton& EquipButton() const { return _equipButton; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void ClearCells();
    void Place(ShopCellUI& cell, int index) const;

    SceneObject& _cellsContainer;
    std::function<ShopCellUI&(SceneObject&)> _cellTemplate;
    std::function<UiImage::Painter(const PlayerSkinData&)> _skinIcon;
    UiButton& _backButton;
    UiButton& _equipButton;
    TweenRunner& _tweens;

    std::vector<ShopCellUI*> _cells;
    Subject<ShopCellUI*> _onCellClicked;
    Subject<Unit> _onBackClicked;
    Subject<Unit> _onEquipClicked;
    TweenHandle _equipTween;
};

}  // namespace cf
