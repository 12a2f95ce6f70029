#include "game/ads/ui/PublisherAdsBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/ads/OriginAdsRect.h"
#include "game/ads/ZLPushItem.h"
#include "game/ads/ui/ZLAdsBridge.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {

namespace {

using namespace HudWidgets;

constexpr glm::vec2 PUSH_ITEM_SIZE{180.0f, 240.0f};
constexpr glm::vec2 PUSH_ITEM_POSITION{-112.0f, 560.0f};  // from the bottom right corner
constexpr glm::vec2 ORIGIN_FRAME_SIZE{640.0f, 230.0f};
constexpr glm::vec2 ORIGIN_FRAME_POSITION{0.0f, 130.0f};  // from the bottom middle

}  // namespace

PublisherAds PublisherAdsBuilder::Build(SceneObject& layer, Zl::AdManager& ads, ZLAdsBridge& bridge,
                                        UpdateList& updates, NativeAdPlaceholdersUI::Displays displays) {
    SceneObject& pushObject = Placed(layer, "ZLPushItem", {1.0f, 0.0f}, PUSH_ITEM_SIZE, PUSH_ITEM_POSITION);
    ZLPushItem& pushItem = pushObject.AddComponent<ZLPushItem>(ads, bridge.PushItemSlot(), UiRect::On(pushObject));

    SceneObject& frame = Placed(layer, "OriginAdsRect", {0.5f, 0.0f}, ORIGIN_FRAME_SIZE, ORIGIN_FRAME_POSITION);
    SceneObject& real = Placed(frame, "Real", {0.5f, 0.5f}, ORIGIN_FRAME_SIZE);
    OriginAdsRect& originAds = frame.AddComponent<OriginAdsRect>(ads, UiRect::On(real));

    SceneObject& cards = Stretched(layer, "NativeAdPlaceholders");
    NativeAdPlaceholdersUI& placeholders = cards.AddComponent<NativeAdPlaceholdersUI>(std::move(displays), updates);

    bridge.Attach(&pushItem, &originAds);
    return {pushItem, originAds, placeholders};
}

}  // namespace cf
