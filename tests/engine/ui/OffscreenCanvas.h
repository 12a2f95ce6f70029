#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/Image.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/SdlTestSupport.h"
#include "engine/ui/UiTestSupport.h"

namespace cf::test {

// A canvas drawn by the software renderer into a 360 x 640 image over a plain backdrop: two
// canvas units a pixel, so elements land on fractions of pixels.
struct OffscreenCanvas : SdlTest, CanvasBuilder {
    explicit OffscreenCanvas(Color backdrop) : _backdrop(backdrop) {}

    std::unique_ptr<Renderer> renderer;

    void SetUp() override {
        SdlTest::SetUp();
        renderer = Renderer::Offscreen({360, 640});
        ASSERT_NE(renderer, nullptr);
        canvas.SetScreenSize(renderer->OutputSize());
    }
    void TearDown() override {
        renderer.reset();
        SdlTest::TearDown();
    }

    Image Draw() {
        renderer->Clear(_backdrop);
        canvas.Draw(*renderer);
        return renderer->ReadPixels();
    }

private:
    Color _backdrop;
};

}  // namespace cf::test
