#pragma once

#include <memory>

#include "engine/core/CompositeDisposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/localization/LocalizationString.h"

namespace cf {

class SceneObject;
class SkinCellData;
class UiButton;
class UiText;

// What one cell of the shop is made of.
struct ShopCellParts {
    SceneObject& Selector;  // the frame round the selected cell
    SceneObject& Checker;   // its tick
    UiImage& Icon;          // the skin's figure
    UiImage& DescriptionIcon;
    UiText& DescriptorText;
    UiButton& Button;
    UiImage::Painter DesctiptionUnlocked;  // the status icon of an owned skin
    UiImage::Painter DesctiptionLocked;    // the status icon of any other
    LocalizationString InCollectionLocal;  // "owned"
    LocalizationString NotObtainedLocal;   // "未获得": open to have, not owned yet
};

// One skin in the shop: its figure, a status line (owned; not owned yet; or why it is locked)
// and the selection frame while it is the selected cell, with the "select_skin" sound as it
// becomes selected.
//
// Lifetime: on the cell's object under the shop window, destroyed when the shop opens again;
// its data must outlive it. Its subscriptions end with the object. Built by code; not copied
// with templates.
class ShopCellUI : public Component {
public:
    explicit ShopCellUI(ShopCellParts parts);

    // Shows `data`, with the figure drawn by `icon`.
    void Setup(const SkinCellData& data, UiImage::Painter icon);
    const SkinCellData* Data() const { return _data; }
    // Stops following the data, which may go first from now on.
    void Forget();

    // The cell, at each click.
    Observable<ShopCellUI*> OnClicked() const { return _onClicked.AsObservable(); }

    UiButton& Button() const { return _button; }
    const UiText& Descriptor() const { return _descriptorTextUI; }
    bool SelectorShown() const;
    // The status icon shows the owned mark.
    bool ShowsUnlocked() const { return _showsUnlocked; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void ShowStatus(bool unlocked, const std::string& text);

    SceneObject& _selector;
    SceneObject& _checker;
    UiImage& _icon;
    UiImage& _descriptionIcon;
    UiText& _descriptorTextUI;
    UiButton& _button;
    UiImage::Painter _desctiptionUnlocked;
    UiImage::Painter _desctiptionLocked;
    LocalizationString _inCollectionLocal;
    LocalizationString _notObtainedLocal;

    const SkinCellData* _data = nullptr;
    Subject<ShopCellUI*> _onClicked;
    bool _showsUnlocked = false;
    bool _statusPainted = false;
    CompositeDisposable _follow;  // the data's streams
};

}  // namespace cf
