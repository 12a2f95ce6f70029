#pragma once

#include <functional>
#include <vector>

#include "game/fixtures/HudFixture.h"
#include "game/flow/DVR.h"
#include "game/frontend/services/INoadsWindow.h"
#include "game/frontend/services/NetworkReachability.h"
#include "game/frontend/services/NetworkReachabilityWindowBuilder.h"
#include "game/frontend/services/NetworkReachabilityWindowUI.h"

namespace cf::testing {

// The no-ads offer, answered by the test.
class AnsweredNoadsWindow final : public INoadsWindow {
public:
    void Show(std::function<void(bool)> callback) override { Shown.push_back(std::move(callback)); }
    // Answers the latest opening.
    void Answer(bool purchased) {
        auto callback = std::move(Shown.back());
        Shown.pop_back();
        callback(purchased);
    }

    std::vector<std::function<void(bool)>> Shown;
};

// DVR::INTERNET_BLOCK as a test sets it, back to what it was when the test ends.
class InternetBlock {
public:
    explicit InternetBlock(bool value) : _old(DVR::INTERNET_BLOCK) { DVR::INTERNET_BLOCK = value; }
    InternetBlock(const InternetBlock&) = delete;
    InternetBlock& operator=(const InternetBlock&) = delete;
    ~InternetBlock() { DVR::INTERNET_BLOCK = _old; }

private:
    bool _old;
};

// The interface world with the no-network window built on the canvas, a network state and a
// no-ads offer the test controls, and a count of the window's callbacks.
class NetworkWindowWorld : public HudWorld {
public:
    explicit NetworkWindowWorld(Language language = Language::English, bool withNoadsOffer = true)
        : HudWorld(language),
          window(NetworkReachabilityWindowBuilder::Build(
              canvasObject, HudDependencies{services, settings, storage, colors, core, ads, nullptr}, network,
              withNoadsOffer ? &noads : nullptr)) {}

    void Show() {
        window.Show([this] { ++calledBack; });
    }
    const UiRect& RectOf(const UiButton& button) const { return UiRect::On(button.Owner()); }

    NetworkReachability network;
    AnsweredNoadsWindow noads;
    NetworkReachabilityWindowUI& window;
    int calledBack = 0;
};

}  // namespace cf::testing
