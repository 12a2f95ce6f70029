/*
 * Binds one cell's widgets to one skin's data and reports clicks with the cell itself as the
 * value. Setup paints the figure, then follows two streams of the data: ownership drives the
 * status line through ShowStatus, selection drives the frame and the tick. Both subscriptions sit
 * in _follow, so another Setup or Forget ends them together, while the click subscription lasts as
 * long as the owner.
 */
#include "game/economy/ShopCellUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/economy/PlayerSkinData.h"
#include "game/economy/SkinCellData.h"
#include "game/frontend/audio/AudioClipPath.h"
#include "game/frontend/audio/AudioMrg.h"

namespace cf {

ShopCellUI::ShopCellUI(ShopCellParts parts)
    : _selector(parts.Selector),
      _checker(parts.Checker),
      _icon(parts.Icon),
      _descriptionIcon(parts.DescriptionIcon),
      _descriptorTextUI(parts.DescriptorText),
      _button(parts.Button),
      _desctiptionUnlocked(std::move(parts.DesctiptionUnlocked)),
      _desctiptionLocked(std::move(parts.DesctiptionLocked)),
      _inCollectionLocal(std::move(parts.InCollectionLocal)),
      _notObtainedLocal(std::move(parts.NotObtainedLocal)) {}

void ShopCellUI::OnAttach() {
    _button.OnClickAsObservable().Subscribe([this](const Unit&) { _onClicked.OnNext(this); }).AddTo(OwnerLifetime());
}

void ShopCellUI::Setup(const SkinCellData& data, UiImage::Painter icon) {
    _follow.Clear();
    _data = &data;
    _icon.SetPainter(std::move(icon));
    // Goes in before the ownership stream is followed: for a locked skin not owned, neither branch
    // below writes, so this reason stays. Owning the skin overwrites it.
    if (data.Locked()) ShowStatus(false, data.SkinData().SkinLocker().LockReason());
    _follow.Add(data.InCollection().Subscribe([this, &data](const bool& owned) {
        if (owned)
            ShowStatus(true, _inCollectionLocal.Value());
        else if (!data.Locked())
            ShowStatus(false, _notObtainedLocal.Value());
    }));
    _follow.Add(data.Selected().Subscribe([this, first = true](const bool& selected) mutable {
        _selector.SetActive(selected);
        _checker.SetActive(selected);
        // The shop's opening selects the current skin silently; a player's choice is heard.
        if (selected && !first)
            if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::select_skin, false);
        first = false;
    }));
}

void ShopCellUI::ShowStatus(bool unlocked, const std::string& text) {
    // _showsUnlocked starts false, so without _statusPainted a first "not owned" status would look
    // unchanged and leave the icon without its painter.
    if (unlocked != _showsUnlocked || !_statusPainted) _descriptionIcon.SetPainter(unlocked ? _desctiptionUnlocked : _desctiptionLocked);
    _statusPainted = true;
    _showsUnlocked = unlocked;
    _descriptorTextUI.SetText(text);
}

// Data() is null afterwards, so ShopManager::CellClicked ignores a click that still comes from
// this cell.
void ShopCellUI::Forget() {
    _follow.Clear();
    _data = nullptr;
}

bool ShopCellUI::SelectorShown() const { return _selector.ActiveSelf(); }

}  // namespace cf
