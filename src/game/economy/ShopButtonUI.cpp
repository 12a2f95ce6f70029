/*
 * Puts the shared sliding button on the right edge and republishes its clicks as this component's
 * own stream.
 */
#include "game/economy/ShopButtonUI.h"

#include "engine/ui/UiButton.h"

namespace cf {

ShopButtonUI::ShopButtonUI(const ShopButtonParts& parts, TweenRunner& tweens)
    : _slide(parts, SlideEdge::Right, tweens) {}

void ShopButtonUI::OnAttach() {
    Button().OnClickAsObservable().Subscribe([this](const Unit&) { _clicked.OnNext(Unit{}); }).AddTo(OwnerLifetime());
}

}  // namespace cf
