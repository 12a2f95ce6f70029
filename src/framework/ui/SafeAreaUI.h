#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Disposable.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"

namespace cf {

class UiRect;

// A part of the screen in pixels, measured from its bottom-left corner with y up, as anchors
// are.
struct SafeArea {
    glm::vec2 Position{0.0f};
    glm::vec2 Size{0.0f};
};

// Gives the safe area for a screen of that many pixels.
using SafeAreaSource = std::function<SafeArea(glm::vec2 screenSize)>;

// Fits interface rectangles into the part of the screen that no notch or rounded corner
// covers: one frame after it starts, the safe-area rectangles are anchored to the safe area,
// and the top and bottom strips to the unsafe parts above and below it. Where the platform
// knows no safe area (desktops, this build's phones) it is the whole screen. Sits under a
// Canvas, whose screen size it reads. Built by code; not copied with templates.
class SafeAreaUI : public Component {
public:
    static SafeArea WholeScreen(glm::vec2 screenSize) { return {glm::vec2(0.0f), screenSize}; }

    void AddSafeAreaRect(UiRect& rect);
    void SetTopAreaRect(UiRect& rect);
    void SetBottomAreaRect(UiRect& rect);
    // Where the safe area comes from; WholeScreen unless set (a notched phone's platform
    // layer sets its own).
    void SetSafeAreaSource(SafeAreaSource source) { _source = std::move(source); }

    // Anchors the rectangles to the current safe area now.
    void Apply();

    void OnEnable() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    std::vector<Handle<UiRect>> safeAreaRects;
    Handle<UiRect> topAreaRect;
    Handle<UiRect> bottomAreaRect;
    SafeAreaSource _source;
    bool _started = false;
    Disposable _nextFrame;
};

}  // namespace cf
