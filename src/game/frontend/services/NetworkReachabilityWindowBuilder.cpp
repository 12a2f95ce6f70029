/*
 * Builds the no-network window as one tree: a backdrop and a panel under a stretched root, with
 * the header, signal, message and buttons on the panel. The two pictures are painter functions
 * that draw in proportion to their image's size, so they can be resized without new numbers. The
 * window component is added once the parts it refers to exist, and the root is then switched off.
 */
#include "game/frontend/services/NetworkReachabilityWindowBuilder.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/hud/Rotate2D.h"
#include "game/frontend/services/NetworkReachabilityWindowUI.h"

namespace cf {

namespace {

using namespace HudWidgets;

constexpr float PANEL_WIDTH = 580.0f;
constexpr float PANEL_HEIGHT = 600.0f;      // without the no-ads button
// The no-ads button is 96 high and sits 588 below the panel's top, too low for a panel of 600;
// with this row the panel is 700 high.
constexpr float NO_ADS_ROW_HEIGHT = 100.0f;  // what the no-ads button adds

// The signal's three bands over its dot, and a red badge with a cross: no connection.
UiImage::Painter NoSignal(Color signal, Color badge, Color mark) {
    // The colours are captured by value because the painter is used after this call has returned.
    // At a size of 200, s is 200 and the hub lies 12 left of the middle and 60 below it.
    return [signal, badge, mark](UiPainter& painter) {
        const float s = std::min(painter.Size().x, painter.Size().y);
        const glm::vec2 hub(-0.06f * s, -0.3f * s);
        // Each band is 0.095 thick, with a gap of the same width to the next: at 200 they run from
        // 21 to 40, 59 to 78 and 97 to 116. The arcs start at 45 degrees and sweep 90, so they are
        // centred straight above the hub.
        for (float radius : {0.2f, 0.39f, 0.58f})
            painter.FillArc(hub, (radius - 0.095f) * s, radius * s, 45.0f, 90.0f, signal);
        painter.FillEllipse(hub, glm::vec2(0.075f * s), signal);
        const glm::vec2 at(0.27f * s, -0.2f * s);
        // The larger disc goes first, so that the badge leaves a rim of it showing, 46 against 38
        // at a size of 200. The rim sets the badge off from the bands.
        painter.FillEllipse(at, glm::vec2(0.23f * s), mark);
        painter.FillEllipse(at, glm::vec2(0.19f * s), badge);
        const float arm = 0.085f * s;
        painter.DrawLine(at + glm::vec2(-arm, -arm), at + glm::vec2(arm, arm), 0.06f * s, mark);
        painter.DrawLine(at + glm::vec2(-arm, arm), at + glm::vec2(arm, -arm), 0.06f * s, mark);
    };
}

// A ring of dashes fading towards its tail; turned, it says the game is still looking.
UiImage::Painter SearchingRing(Color color) {
    return [color](UiPainter& painter) {
        const float s = std::min(painter.Size().x, painter.Size().y);
        constexpr int DASHES = 6;
        // Dashes of 28 degrees every 40 leave gaps of 12. The six end at 228 degrees, so the rest
        // of the circle stays open, and their strength rises from 1/6 to 1.
        for (int i = 0; i < DASHES; ++i)
            painter.FillArc({0.0f, 0.0f}, 0.455f * s, 0.5f * s, 40.0f * static_cast<float>(i), 28.0f,
                            color.Faded(static_cast<float>(i + 1) / DASHES));
    };
}

HudArt::PanelLook ButtonLook(Color face, Color edge, Color shadow, float radius) {
    return {.Face = face, .Edge = edge, .Shadow = shadow, .Radius = radius, .Depth = 9.0f, .ShadowSpread = 8.0f,
            .ShadowDrop = 5.0f};
}

UiButton& TextButton(SceneObject& main, const std::string& name, glm::vec2 size, float y, HudArt::PanelLook look,
                     const std::string& key, float fontSize, const HudPalette& p) {
    SceneObject& object = Placed(main, name, {0.5f, 1.0f}, size, {0.0f, y});
    UiButton& button = Button(object, HudArt::Panel(look));
    SceneObject& label = Stretched(object, "Label");
    // The inset by look.Depth centres the label on the button's raised face rather than on the
    // face and its edge together.
    UiRect::On(label).StretchToParent({18.0f, 18.0f, 0.0f, look.Depth});
    LocalizedLabel(label, key, fontSize, p.TextLight).SetOutline(4.0f, look.Edge);
    return button;
}

void Header(SceneObject& main, const HudPalette& p) {
    SceneObject& ribbon = Placed(main, "Header", {0.5f, 1.0f}, {440.0f, 100.0f}, {0.0f, 12.0f});
    Painted(ribbon, HudArt::Panel(ButtonLook(p.Accent, p.AccentDark, p.Shadow, 30.0f)));
    SceneObject& title = Stretched(ribbon, "Title");
    // The 9 is the depth that ButtonLook gives the ribbon; the two must change together.
    UiRect::On(title).StretchToParent({20.0f, 20.0f, 0.0f, 9.0f});
    LocalizedLabel(title, "network_title", 46.0f, p.TextLight).SetOutline(4.0f, p.AccentDark);
}

}  // namespace

NetworkReachabilityWindowUI& NetworkReachabilityWindowBuilder::Build(SceneObject& layer, const HudDependencies& d,
                                                                     const NetworkReachability& network,
                                                                     INoadsWindow* noadsWindow) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& window = Stretched(layer, "NetworkReachabilityWindow");
    window.AddComponent<CanvasGroup>();
    Stretched(window, "Backdrop").AddComponent<UiImage>().SetColor(p.Backdrop);

    const float height = PANEL_HEIGHT + (noadsWindow ? NO_ADS_ROW_HEIGHT : 0.0f);
    SceneObject& main = Placed(window, "Main", {0.5f, 0.5f}, {PANEL_WIDTH, height}, {0.0f, 10.0f});
    Painted(main, HudArt::Panel({.Face = p.Panel, .Edge = p.PanelEdge, .Shadow = p.Shadow, .Radius = 44.0f,
                                 .Depth = 12.0f, .ShadowSpread = 22.0f, .ShadowDrop = 12.0f,
                                 .Sheen = Colors::Transparent}),
            true);
    Header(main, p);
    SceneObject& signal = Placed(main, "Signal", {0.5f, 1.0f}, {200.0f, 200.0f}, {0.0f, -175.0f});
    Painted(signal, NoSignal(p.InkSoft, p.Cross, p.Panel));
    // At 250 across, the ring's inner edge is about 114 from the middle. The badge on the 200 wide
    // signal reaches about 113, so a smaller ring or a larger signal would make them overlap.
    SceneObject& searching = Placed(signal, "Searching", {0.5f, 0.5f}, {250.0f, 250.0f});
    Painted(searching, SearchingRing(p.Accent));
    // The rotation is on the ring's own object, a child of the signal, so the signal stays
    // upright.
    searching.AddComponent<Rotate2D>(d.Services.Updates);
    SceneObject& message = Placed(main, "Message", {0.5f, 1.0f}, {480.0f, 110.0f}, {0.0f, -330.0f});
    LocalizedLabel(message, "network_message", 32.0f, p.Ink).SetWrap(true);

    UiButton& tryAgain = TextButton(main, "TryAgain", {380.0f, 108.0f}, -470.0f,
                                    ButtonLook(p.Confirm, p.ConfirmDark, p.Shadow, 40.0f), "network_try_again", 44.0f, p);
    // Made with or without an offer, as the window's parts include it; the null noadsWindow passed
    // below tells the window that there is none.
    UiButton& noAds = TextButton(main, "NoAds", {380.0f, 96.0f}, -588.0f, ButtonLook(p.Gold, p.GoldDark, p.Shadow, 36.0f),
                                 "network_no_ads", 38.0f, p);

    NetworkReachabilityWindowUI& ui = window.AddComponent<NetworkReachabilityWindowUI>(
        NetworkReachabilityParts{tryAgain, noAds, main}, d.Storage, network, d.Services.Tweens, noadsWindow);
    // Everything hangs under this root, so one switch turns off the backdrop, the panel and the
    // buttons together.
    window.SetActive(false);
    return ui;
}

}  // namespace cf
