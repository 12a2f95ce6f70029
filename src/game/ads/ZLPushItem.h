#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace cf {

class UiRect;
class ZLPushItem;

namespace Zl {
class AdManager;
}

// Which push item is registered and how many pop-up windows cover it: one per game, owned by the
// ad bridge and shared by every push item of that game.
struct ZLPushItemSlot {
    ZLPushItem* currentZLPushItem = nullptr;  // the item shown last, or none
    int popWindowsNum = 0;                    // pop-ups covering it now
};

// The publisher's small native video advert ("mini_video") on the start screen, shown in the
// rectangle `content`. Pop-up windows that cover it hide it through the slot; nested pop-ups keep
// it hidden until the last of them has closed.
//
// Lifetime: on its canvas object. It unregisters itself from the slot when destroyed; the ad
// manager and the slot must outlive it.
class ZLPushItem : public Component {
public:
    static constexpr const char* AD_NAME = "mini_video";

    ZLPushItem(Zl::AdManager& ads, ZLPushItemSlot& slot, UiRect& content);

    // Registers itself and opens the advert once one is ready; nothing when already showing.
    void Show();
    // Closes the advert and unregisters.
    void Close();
    // Closes the advert but stays registered (a pop-up covers it).
    void Hide();
    // Opens the advert again unless it shows.
    void CheckShow();
    bool isShowing() const { return _isShowing; }
    UiRect& Content() const { return _content; }

    // A pop-up that covers the registered item opens / closes.
    static void HideCurrentZLPushItem(ZLPushItemSlot& slot);
    static void ShowCurrentZLPushItem(ZLPushItemSlot& slot);

    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Open();

    Zl::AdManager& _ads;
    ZLPushItemSlot& _slot;
    UiRect& _content;
    bool _isShowing = false;
};

}  // namespace cf
