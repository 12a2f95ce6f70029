#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "game/bonuses/ui/BonusBanner.h"
#include "game/bonuses/ui/BonusBannersUI.h"
#include "game/fixtures/views_world.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf::testing {

// A drawn battle (the views level, not started) with the bonus banners' layer on a canvas over
// it, as the game stacks them. Pictures are saved to /tmp to be looked at.
struct BannersOverBattle : ::testing::Test, ViewsWorld {
    void SetUp() override {
        ASSERT_NE(renderer, nullptr);
        BuildViewsLevel(false);
        canvas.SetTextRenderer(text.get());
        canvas.SetScreenSize(renderer->OutputSize());
    }
    void TearDown() override { canvas.SetTextRenderer(nullptr); }

    // The battle, then the canvas over it.
    Image DrawAll(const std::string& name) {
        renderer->Clear(Colors::Black);
        view.Draw(*renderer, text.get(), camera);
        canvas.Draw(*renderer);
        renderer->Flush();
        Image picture = renderer->ReadPixels();
        picture.SavePng("/tmp/" + name + ".png");
        return picture;
    }

    // The white (text) pixels on a banner's face.
    static int WhiteOn(const Image& picture, const BonusBanner& banner) {
        const SDL_FRect box = banner.Button().Owner().GetComponent<UiRect>()->ScreenBounds();
        int white = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
                const Color c = picture.At(x, y);
                white += c.R > 235 && c.G > 235 && c.B > 235 ? 1 : 0;
            }
        return white;
    }

    BonusBannerSettings look;
    SceneObject& canvasObject = scene.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    BonusBannersUI& banners =
        HudWidgets::Stretched(canvasObject, "Banners").AddComponent<BonusBannersUI>(look, tweens, updates);
};

}  // namespace cf::testing
