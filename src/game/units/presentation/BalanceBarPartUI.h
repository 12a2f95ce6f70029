#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/Color.h"
#include "engine/scene/Component.h"

namespace cf {

class UiImage;

// One team's segment of the balance bar: an image whose horizontal anchors are the team's share
// of the bar. Its vertical anchors and everything else stay as built. Lives on the segment's
// object, below the bar; not copied with templates (the bar is built by code).
class BalanceBarPartUI : public Component {
public:
    // The team's troops at the last count.
    std::int32_t Count = 0;

    // The segment's image, on the same object (found on first use); null when there is none.
    UiImage* Image();
    void SetColor(Color color);
    // Spans `start` .. `start + share` of the bar (fractions of its width).
    void SetFactor(float start, float share);
    // The team's mark over the segment (an image on a child object), shown while the team
    // markers are on, in `color`.
    void SetMark(UiImage& mark) { _mark = &mark; }
    void ShowMark(bool shown, Color color);

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    UiImage* _image = nullptr;
    UiImage* _mark = nullptr;
};

}  // namespace cf
