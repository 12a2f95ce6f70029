#include "game/units/presentation/BalanceBarPartUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace cf {

UiImage* BalanceBarPartUI::Image() {
    if (!_image) _image = Owner().GetComponent<UiImage>();
    return _image;
}

void BalanceBarPartUI::SetColor(Color color) {
    if (UiImage* image = Image()) image->SetColor(color);
}

void BalanceBarPartUI::SetFactor(float start, float share) {
    UiRect& rect = UiRect::On(Owner());
    rect.SetAnchors({start, rect.AnchorMin().y}, {start + share, rect.AnchorMax().y});
}

}  // namespace cf
