/*
 * Lays out the settings window and the corner menu button in code. The window's rows sit at fixed
 * distances from the top of its body; ChannelRows adds the rows that depend on the store channel
 * and reports their height, by which the body grows and the OK button moves down. The window has
 * to be built before the menu bar, which takes a reference to it. Each build ends by attaching the
 * component that runs the piece, once the parts it refers to exist.
 */
#include "game/frontend/hud/MenuBuilder.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/ads/ChannelSettings.h"
#include "game/ads/PublisherChannel.h"
#include "publisher/zl/CoreManager.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/hud/MenuBarButtonUI.h"
#include "game/frontend/hud/MenuBarUI.h"
#include "game/frontend/hud/MenuSettingsWindowUI.h"

namespace cf {
namespace {

using namespace HudWidgets;

constexpr glm::vec2 TOGGLE_SIZE{140.0f, 140.0f};
// Leaves 32 units between neighbouring buttons, and 4 between their 168-wide labels.
constexpr float TOGGLE_SPACING = 172.0f;
// Two rows of toggles, and the window grown upwards only: the publisher's native advert shows
// under its bottom edge while it is open.
constexpr float TOGGLE_ROW = -190.0f;      // from the panel's top
// The first row's labels end 320 units below the panel's top and the second row's buttons start at
// 325, so a smaller step would make them overlap.
constexpr float TOGGLE_ROW_STEP = 205.0f;  // down to the second row of toggles
constexpr glm::vec2 WINDOW_SIZE{580.0f, 925.0f};
// The body is placed by its middle, which is worked out from this edge: -385 + 925 / 2 = 77.5.
constexpr float WINDOW_BOTTOM = -385.0f;   // canvas units below the screen's middle
constexpr glm::vec2 LINK_SIZE{420.0f, 78.0f};
constexpr glm::vec2 OK_SIZE{300.0f, 100.0f};
constexpr float PRIVACY_ROW = -600.0f;
constexpr float USER_AGREEMENT_ROW = -695.0f;
// From the middle of the last row to the middle of the OK button.
constexpr float OK_BELOW_LAST_ROW = 125.0f;
constexpr float LINK_STEP = 95.0f;     // what the more-games button adds
constexpr float CONTACT_STEP = 75.0f;  // what the customer-service line adds
constexpr glm::vec2 CONTACT_SIZE{500.0f, 44.0f};
constexpr float MENU_SIZE = 104.0f;

HudArt::PanelLook ButtonLook(Color face, Color edge, Color shadow, float radius) {
    return {.Face = face, .Edge = edge, .Shadow = shadow, .Radius = radius, .Depth = 9.0f, .ShadowSpread = 8.0f,
            .ShadowDrop = 5.0f};
}

// A toggle with its icon, its cross and its name under it, at `place`: x in canvas units from the
// middle, y the row (0 the first).
MenuBarButtonUI& Toggle(SceneObject& main, const std::string& name, glm::vec2 place, UiImage::Painter icon,
                        const std::string& labelKey, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    const float x = place.x;
    // Offsets from the top are negative, so a higher row number lies further down: row 0 is at
    // -190 and row 1 at -395.
    const float y = TOGGLE_ROW - place.y * TOGGLE_ROW_STEP;
    SceneObject& object = Placed(main, name, {0.5f, 1.0f}, TOGGLE_SIZE, {x, y});
    UiButton& button = Button(object, HudArt::Panel(ButtonLook(p.Accent, p.AccentDark, p.Shadow, 36.0f)));
    // Raised by about half the rim's depth of 9, so the icon looks centred on the face and not on
    // face and rim together. The icon and the cross are not raycast targets, which leaves the
    // presses to the button's face.
    SceneObject& iconObject = Placed(object, "Icon", {0.5f, 0.5f}, {84.0f, 84.0f}, {0.0f, 5.0f});
    Painted(iconObject, std::move(icon));
    SceneObject& cross = Placed(object, "Cross", {0.5f, 0.5f}, {104.0f, 104.0f}, {0.0f, 5.0f});
    Painted(cross, HudArt::Cross(p.Cross, p.Panel));
    // A child of the body, not of the button, so its offset starts from the same top anchor as the
    // button's. Being 108 below the button's middle, it leaves 16 units under the button's bottom
    // edge.
    SceneObject& label = Placed(main, name + "Label", {0.5f, 1.0f}, {168.0f, 44.0f}, {x, y - 108.0f});
    LocalizedLabel(label, labelKey, 30.0f, p.Ink);
    return object.AddComponent<MenuBarButtonUI>(button, cross, d.Services.Tweens);
}

UiButton& TextButton(SceneObject& parent, const std::string& name, glm::vec2 size, float y, HudArt::PanelLook look,
                     const std::string& key, float fontSize, Color text, float outline = 0.0f,
                     Color outlineColor = Colors::Black) {
    SceneObject& object = Placed(parent, name, {0.5f, 1.0f}, size, {0.0f, y});
    UiButton& button = Button(object, HudArt::Panel(look));
    SceneObject& labelObject = Stretched(object, "Label");
    // Keeps the text clear of the rim, whose depth differs between the links (6) and the OK button
    // (9).
    UiRect::On(labelObject).StretchToParent({16.0f, 16.0f, 0.0f, look.Depth});
    UiText& label = LocalizedLabel(labelObject, key, fontSize, text);
    // The default of 0 means no outline at all; the page links rely on it.
    if (outline > 0.0f) label.SetOutline(outline, outlineColor);
    return button;
}

void Header(SceneObject& main, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& ribbon = Placed(main, "Header", {0.5f, 1.0f}, {400.0f, 100.0f}, {0.0f, 12.0f});
    Painted(ribbon, HudArt::Panel(ButtonLook(p.Accent, p.AccentDark, p.Shadow, 30.0f)));
    SceneObject& title = Stretched(ribbon, "Title");
    UiRect::On(title).StretchToParent({20.0f, 20.0f, 0.0f, 9.0f});
    LocalizedLabel(title, "settings_title", 48.0f, p.TextLight).SetOutline(4.0f, p.AccentDark);
}

// The rows some store channels add under the page links: oppo's more-games button, then oppo's
// customer-service QQ or vivo's feedback e-mail. Every channel gets the objects, which go again
// where the channel has no use for them; only the channels that keep them make room for them.
// Returns the height the rows take.
float ChannelRows(SceneObject& main, const HudArt::PanelLook& link, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    const std::string channel = d.Core.GetChannel();
    const bool oppo = PublisherChannel::IsOppo(channel);
    // Moves down only for rows the channel keeps. Oppo with a pay service goes from -695 to -790
    // for the button and -865 for the contact line, and returns 170. Vivo returns 75, and a
    // channel with neither row returns 0.
    float row = USER_AGREEMENT_ROW;
    // Without a pay service there is no more-games button, and no room is taken for it even on
    // oppo.
    if (d.Pay) {
        if (oppo) row -= LINK_STEP;
        UiButton& more = TextButton(main, "MoreGames", LINK_SIZE, row, link, "settings_more_games", 30.0f, p.AccentDark);
        more.Owner().AddComponent<MoreGameBtn>(more, d.Core, *d.Pay);
    }
    if (oppo || PublisherChannel::IsVivo(channel)) row -= CONTACT_STEP;
    SceneObject& qq = Placed(main, "CustomerServiceQQ", {0.5f, 1.0f}, CONTACT_SIZE, {0.0f, row});
    qq.AddComponent<OppoChannelSetting>(Label(qq, 28.0f, p.InkSoft), d.Core);
    // Shares the row of the line above, as a channel uses one of the two at most.
    SceneObject& email = Placed(main, "FeedbackEmail", {0.5f, 1.0f}, CONTACT_SIZE, {0.0f, row});
    email.AddComponent<VivoEmailAddressText>(Label(email, 28.0f, p.InkSoft), d.Core);
    return USER_AGREEMENT_ROW - row;
}

}  // namespace

MenuSettingsWindowUI& MenuBuilder::BuildSettingsWindow(SceneObject& layer, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& window = Stretched(layer, "SettingsWindow");
    CanvasGroup& group = window.AddComponent<CanvasGroup>();

    SceneObject& backdrop = Stretched(window, "Backdrop");
    UiImage& dim = backdrop.AddComponent<UiImage>();
    dim.SetColor(p.Backdrop);

    SceneObject& main = Placed(window, "Main", {0.5f, 0.5f}, WINDOW_SIZE,
                               {0.0f, WINDOW_BOTTOM + WINDOW_SIZE.y * 0.5f});
    // The body is a raycast target, so it takes presses that land between its buttons.
    Painted(main, HudArt::Panel({.Face = p.Panel, .Edge = p.PanelEdge, .Shadow = p.Shadow, .Radius = 44.0f,
                                 .Depth = 12.0f, .ShadowSpread = 22.0f, .ShadowDrop = 12.0f,
                                 .Sheen = Colors::Transparent}),
            true);
    Header(main, d);

    MenuBarButtonUI& sound =
        Toggle(main, "Sound", {-TOGGLE_SPACING, 0.0f}, HudArt::Speaker(p.TextLight), "settings_sound", d);
    MenuBarButtonUI& music = Toggle(main, "Music", {0.0f, 0.0f}, HudArt::Note(p.TextLight), "settings_music", d);
    MenuBarButtonUI& vibro = Toggle(main, "Vibration", {TOGGLE_SPACING, 0.0f}, HudArt::Phone(p.TextLight, p.Accent),
                                    "settings_vibration", d);
    MenuBarButtonUI& preview = Toggle(main, "Preview", {-TOGGLE_SPACING * 0.5f, 1.0f},
                                      HudArt::PreviewArrow(p.TextLight), "settings_preview", d);
    // The second row holds two toggles, each half a spacing from the middle, so they sit centred
    // under the gaps of the three above.
    MenuBarButtonUI& markers =
        Toggle(main, "Markers", {TOGGLE_SPACING * 0.5f, 1.0f}, HudArt::Shapes(p.TextLight), "settings_markers", d);

    // The radius is half the link's height of 78, which rounds the ends fully.
    const HudArt::PanelLook link{.Face = Color::FromHex(0xEEF3FF), .Edge = p.PanelEdge, .Shadow = Colors::Transparent,
                                 .Radius = 39.0f, .Depth = 6.0f, .ShadowSpread = 0.0f, .ShadowDrop = 0.0f,
                                 .Sheen = Colors::Transparent};
    UiButton& privacy = TextButton(main, "PrivacyPolicy", LINK_SIZE, PRIVACY_ROW, link, "settings_privacy_policy", 30.0f,
                                   p.AccentDark);
    UiButton& user = TextButton(main, "UserAgreement", LINK_SIZE, USER_AGREEMENT_ROW, link, "settings_user_agreement",
                                30.0f, p.AccentDark);
    // Must come before the OK button, whose position depends on the height returned.
    const float rows = ChannelRows(main, link, d);
    // The rows hang from the body's top edge, so their distances from it do not change with the
    // height. Body and OK button use the same `rows`, which keeps 55 units under the button: 925 -
    // 870 without extra rows, 1095 - 1040 with 170.
    UiRect::On(main).SetSizeDelta(WINDOW_SIZE + glm::vec2(0.0f, rows));
    UiButton& ok = TextButton(main, "Ok", OK_SIZE, USER_AGREEMENT_ROW - rows - OK_BELOW_LAST_ROW,
                              ButtonLook(p.Confirm, p.ConfirmDark, p.Shadow, 40.0f), "settings_ok", 44.0f, p.TextLight,
                              4.0f, p.ConfirmDark);

    // The parts are matched by position, and vibration comes first here, unlike on the screen. The
    // five toggles share one type, so swapping two would still compile but connect them to the
    // wrong options.
    MenuSettingsWindowUI& settings = window.AddComponent<MenuSettingsWindowUI>(
        MenuSettingsParts{vibro, sound, music, preview, markers, privacy, user, ok, main, group}, d.Storage, d.Core, d.Ads,
        d.Services.Tweens);
    // The window starts closed, and is switched off only after its component has been attached.
    window.SetActive(false);
    return settings;
}

MenuBarUI& MenuBuilder::BuildMenuBar(SceneObject& layer, MenuSettingsWindowUI& settingsWindow, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& bar = Stretched(layer, "MenuBar");

    SceneObject& content = Element(bar, "MenuPanel");
    UiRect& rect = UiRect::On(content);
    // The horizontal anchors are fractions of the 720-unit reference width and the width delta is
    // 0, so the panel's width follows its parent: 104 units at 720, 130 at 900. The height stays
    // at 104.
    const float left = 26.0f / 720.0f;
    rect.SetAnchors({left, 1.0f}, {left + MENU_SIZE / 720.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, MENU_SIZE});
    // With the pivot at the top centre, this leaves a gap of 26 units under the screen's top edge,
    // equal to the left gap at the reference width.
    rect.SetAnchoredPosition({0.0f, -26.0f});

    SceneObject& buttonObject = Stretched(content, "MenuButton");
    CanvasGroup& group = buttonObject.AddComponent<CanvasGroup>();
    UiButton& button = Button(buttonObject, HudArt::Panel(ButtonLook(p.Accent, p.AccentDark, p.Shadow, 30.0f)));
    SceneObject& gear = Placed(buttonObject, "Gear", {0.5f, 0.5f}, {62.0f, 62.0f}, {0.0f, 4.5f});
    Painted(gear, HudArt::Gear(p.TextLight, p.Accent));

    // Attached after the panel's anchors are set, because the bar takes them as its resting place.
    return bar.AddComponent<MenuBarUI>(MenuBarParts{button, group, rect, settingsWindow}, d.Services.Tweens);
}

}  // namespace cf
