#pragma once

#include "game/ads/ui/NativeAdPlaceholdersUI.h"

namespace cf {

class OriginAdsRect;
struct PublisherAdsSettings;
class SceneObject;
class UpdateList;
class ZLAdsBridge;
class ZLPushItem;

namespace Zl {
class AdManager;
}

// The publisher's advert places on the game's canvas.
struct PublisherAds {
    ZLPushItem& PushItem;       // beside the tap-to-start prompt
    OriginAdsRect& OriginAds;   // the native advert frame at the bottom of the screen
    NativeAdPlaceholdersUI& Placeholders;
};

// Builds the video item and the native advert frame where `places` says, the placeholders that
// show this build's native adverts on `layer`, and attaches the first two to `bridge`. The objects live on the
// canvas; the ad manager, the bridge, the update list and `displays` must outlive them.
class PublisherAdsBuilder {
public:
    PublisherAdsBuilder() = delete;

    static PublisherAds Build(SceneObject& layer, const PublisherAdsSettings& places, Zl::AdManager& ads,
                              ZLAdsBridge& bridge, UpdateList& updates, NativeAdPlaceholdersUI::Displays displays);
};

}  // namespace cf
