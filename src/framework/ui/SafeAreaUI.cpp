/*
 * Turns a safe area in pixels into anchors for the registered rectangles. The first enable
 * schedules Apply for the next frame, and Apply can also be called directly to fit again.
 */
#include "framework/ui/SafeAreaUI.h"

#include "engine/core/Log.h"
#include "engine/loop/Scheduler.h"
#include "engine/runtime/EngineServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace cf {
namespace {

Handle<UiRect> HandleOf(UiRect& rect) { return Handle<UiRect>(&rect, rect.OwnerLifetime()); }

}  // namespace

void SafeAreaUI::AddSafeAreaRect(UiRect& rect) { safeAreaRects.push_back(HandleOf(rect)); }

void SafeAreaUI::SetTopAreaRect(UiRect& rect) { topAreaRect = HandleOf(rect); }

void SafeAreaUI::SetBottomAreaRect(UiRect& rect) { bottomAreaRect = HandleOf(rect); }

void SafeAreaUI::OnEnable() {
    // Enabling again does not schedule a second fit.
    if (_started) return;
    _started = true;
    // The screen's size and safe area settle during the first frame, so the fit waits one.
    Scheduler* scheduler = EngineServices::Current().scheduler;
    // With no scheduler there is no next frame to wait for, so the fit happens at once.
    if (!scheduler) {
        Apply();
        return;
    }
    _nextFrame = scheduler->NextFrame([this] { Apply(); });
}

void SafeAreaUI::Apply() {
    const Canvas* canvas = UiRect::On(Owner()).GetCanvas();
    if (!canvas) {
        Log::Errorf("SafeAreaUI on '{}' is not under a canvas; the safe area is not applied", OwnerName());
        return;
    }
    const glm::vec2 screen(canvas->ScreenSize());
    const SafeArea area = _source ? _source(screen) : WholeScreen(screen);
    // Anchors are fractions of the screen. On 1000x2000 with an area at (0, 100) of size (1000,
    // 1800), min is (0, 0.05) and max is (1, 0.95); the bottom strip then spans 0 to 0.05 and the
    // top one 0.95 to 1.
    const glm::vec2 min = area.Position / screen;
    const glm::vec2 max = min + area.Size / screen;
    for (const Handle<UiRect>& rect : safeAreaRects) {
        if (UiRect* live = rect.Get()) live->SetAnchors(min, max);
    }
    if (UiRect* top = topAreaRect.Get()) top->SetAnchors({0.0f, max.y}, {1.0f, 1.0f});
    if (UiRect* bottom = bottomAreaRect.Get()) bottom->SetAnchors({0.0f, 0.0f}, {1.0f, min.y});
}

}  // namespace cf
