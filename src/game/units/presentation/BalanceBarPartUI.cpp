/*
 * Sizes and colours one team's stretch of the balance bar by moving its horizontal anchors,
 * repainting only when they change.
 */
#include "game/units/presentation/BalanceBarPartUI.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace cf {

UiImage* BalanceBarPartUI::Image() {
    // While no image is found, each call searches again.
    if (!_image) _image = OwnerComponent<UiImage>();
    return _image;
}

void BalanceBarPartUI::SetColor(Color color) {
    if (UiImage* image = Image()) image->SetColor(color);
}

void BalanceBarPartUI::SetFactor(float start, float share) {
    UiRect& rect = UiRect::On(Owner());
    const glm::vec2 min(start, rect.AnchorMin().y);
    // A start of 0.25 and a share of 0.5 span 0.25 to 0.75.
    const glm::vec2 max(start + share, rect.AnchorMax().y);
    if (min == rect.AnchorMin() && max == rect.AnchorMax()) return;
    rect.SetAnchors(min, max);
    // The segment's picture is its stretch of the bar's pill, which the anchors decide.
    if (UiImage* image = Image()) image->Repaint();
    if (_mark) _mark->Repaint();
}

void BalanceBarPartUI::ShowMark(bool shown, Color color) {
    if (!_mark) return;
    _mark->SetOwnerActive(shown);
    _mark->SetColor(color);
}

}  // namespace cf
