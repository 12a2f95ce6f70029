#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace cf {

class UiRect;

namespace Zl {
class AdManager;
}

// The frame of the interface in which the publisher's native advert ("load_msg") shows while
// certain windows are open. The advert goes into `realTrans`, a child made square: its side is
// the smaller of the frame's width and height, rounded to the nearest whole canvas unit (halves
// to the even one).
//
// Lifetime: on the frame's canvas object; hides the advert whenever the object is disabled. The
// ad manager must outlive it.
class OriginAdsRect : public Component {
public:
    static constexpr const char* AD_NAME = "load_msg";

    OriginAdsRect(Zl::AdManager& ads, UiRect& realTrans);

    // Sizes the advert's square; done by the first ShowAds when not done before.
    void Init();
    void ShowAds();
    void HideAds();
    bool IsInitialised() const { return _initialised; }
    UiRect& RealTrans() const { return _realTrans; }

    void OnDisable() override { HideAds(); }
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    Zl::AdManager& _ads;
    UiRect& _realTrans;
    bool _initialised = false;
};

}  // namespace cf
