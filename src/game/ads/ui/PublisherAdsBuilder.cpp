/*
 * Creates three advert pieces on one layer and connects two of them to the bridge. The bridge
 * plays two roles: its slot goes into the video item during construction, and afterwards it
 * receives the finished pieces' addresses.
 */
#include "game/ads/ui/PublisherAdsBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/ads/OriginAdsRect.h"
#include "game/ads/ZLPushItem.h"
#include "game/ads/ui/ZLAdsBridge.h"
#include "game/frontend/hud/HudSettings.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {

namespace {

using namespace HudWidgets;

SceneObject& PlacedAt(SceneObject& parent, const std::string& name, const CanvasPlace& place) {
    return Placed(parent, name, place.Anchor, place.Size, place.Position);
}

}  // namespace

PublisherAds PublisherAdsBuilder::Build(SceneObject& layer, const PublisherAdsSettings& places, Zl::AdManager& ads,
                                        ZLAdsBridge& bridge, UpdateList& updates,
                                        NativeAdPlaceholdersUI::Displays displays) {
    SceneObject& pushObject = PlacedAt(layer, "ZLPushItem", places.PushItem);
    ZLPushItem& pushItem = pushObject.AddComponent<ZLPushItem>(ads, bridge.PushItemSlot(), UiRect::On(pushObject));

    SceneObject& frame = PlacedAt(layer, "OriginAdsRect", places.NativeFrame);
    // The inner rectangle is centred in the frame at the same size, and it is this one, not the
    // frame's own, that the component works with.
    SceneObject& real = Placed(frame, "Real", {0.5f, 0.5f}, places.NativeFrame.Size);
    OriginAdsRect& originAds = frame.AddComponent<OriginAdsRect>(ads, UiRect::On(real));

    SceneObject& cards = Stretched(layer, "NativeAdPlaceholders");
    NativeAdPlaceholdersUI& placeholders = cards.AddComponent<NativeAdPlaceholdersUI>(std::move(displays), updates);

    // Attached once both components exist; the bridge keeps plain pointers, so detach before
    // destroying the layer.
    bridge.Attach(&pushItem, &originAds);
    return {pushItem, originAds, placeholders};
}

}  // namespace cf
