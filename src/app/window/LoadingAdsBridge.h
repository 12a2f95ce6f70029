#pragma once

#include "game/frontend/hud/IHudAdsBridge.h"

namespace cf {

// The loading screen's ad bridge. The screen shows no native ads, and it closes before the
// game's advert facade exists, so its report that loading happened is held until PassOn(),
// which the window calls once the facade is built. Lives as long as the window's game.
class LoadingAdsBridge final : public NoHudAdsBridge {
public:
    void OnLoading() override { _loaded = true; }

    // Sends the held report to the installed advert facade, once.
    void PassOn();

private:
    bool _loaded = false;
};

}  // namespace cf
