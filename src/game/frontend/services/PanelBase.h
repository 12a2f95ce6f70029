#pragma once

#include "engine/scene/Component.h"

namespace cf {

class CanvasGroup;
class IHudAdsBridge;

// A pop-up panel shown and hidden through its interface group: shown, it is opaque, takes
// presses and blocks the pointer from what lies beneath; hidden, it is none of these (its object
// stays active). A panel marked to do so shows the publisher's native banner frame while open.
//
// Lifetime: a component of the panel's object; the group and the ad bridge must outlive it.
class PanelBase : public Component {
public:
    PanelBase(CanvasGroup& uiGroup, IHudAdsBridge& ads, bool showOriginAds);

    virtual void Show();
    virtual void Hide();
    bool IsShowingPanel() const { return isShowing; }

protected:
    CanvasGroup& uiGroup;
    IHudAdsBridge& ads;
    bool isShowing = false;
    bool showOriginAds;
};

}  // namespace cf
