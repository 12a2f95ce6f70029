#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace cf {

class CanvasGroup;
class IHudAdsBridge;

// A base for pop-up panels: shown, the panel's group is opaque, pressable and takes the pointer;
// hidden, it is transparent, not pressable and lets the pointer through. A panel authored with
// `showOriginAds` also shows the native advert frame while it is shown.
//
// Lifetime: on the panel's canvas object; the group and the ad bridge must outlive it.
class PanelBase : public Component {
public:
    PanelBase(CanvasGroup& uiGroup, IHudAdsBridge& ads, bool showOriginAds);

    virtual void Show();
    virtual void Hide();

    bool isShowing() const { return _isShowing; }
    bool showOriginAds() const { return _showOriginAds; }
    CanvasGroup& uiGroup() const { return _uiGroup; }

    std::unique_ptr<Component> Clone() const override { return nullptr; }

protected:
    IHudAdsBridge& Ads() const { return _ads; }

private:
    CanvasGroup& _uiGroup;
    IHudAdsBridge& _ads;
    bool _showOriginAds;
    bool _isShowing = false;
};

}  // namespace cf
