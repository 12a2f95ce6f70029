#pragma once

namespace cf {

// The calls the menus make into the publisher's ad bridge: the native banner frame, the small
// video item on the start screen, and the report that loading happened. The interface relies
// only on these calls returning; no result is used. Implemented by the ad bridge; it must
// outlive the interface that holds it.
class IHudAdsBridge {
public:
    virtual ~IHudAdsBridge() = default;

    // A pop-up window that covers the video item opens / closes; nested pop-ups keep it hidden
    // until the last one closes.
    virtual void HideCurrentZLPushItem() = 0;
    virtual void ShowCurrentZLPushItem() = 0;
    // The native banner frame while a window is open; `forceToShow` is passed as false.
    virtual void showOriginAds(bool forceToShow) = 0;
    virtual void hideOriginAds() = 0;
    // The video item on the tap-to-start prompt.
    virtual void showZlPushItem() = 0;
    virtual void hideZlPushItem() = 0;
    // The loading screen moved on to the game.
    virtual void OnLoading() = 0;
};

// A bridge that does nothing: for builds and tests without the publisher's ad bridge, and a
// base for bridges that act on a few of the calls only.
class NoHudAdsBridge : public IHudAdsBridge {
public:
    void HideCurrentZLPushItem() override {}
    void ShowCurrentZLPushItem() override {}
    void showOriginAds(bool) override {}
    void hideOriginAds() override {}
    void showZlPushItem() override {}
    void hideZlPushItem() override {}
    void OnLoading() override {}
};

}  // namespace cf
