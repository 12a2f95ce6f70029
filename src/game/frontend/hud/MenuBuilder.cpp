#include "game/frontend/hud/MenuBuilder.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/hud/MenuBarButtonUI.h"
#include "game/frontend/hud/MenuBarUI.h"
#include "game/frontend/hud/MenuSettingsWindowUI.h"

namespace cf {
namespace {

using namespace HudWidgets;

constexpr glm::vec2 WINDOW_SIZE{580.0f, 790.0f};
constexpr glm::vec2 TOGGLE_SIZE{140.0f, 140.0f};
constexpr float TOGGLE_SPACING = 172.0f;
constexpr float TOGGLE_ROW = -215.0f;  // from the panel's top
constexpr glm::vec2 LINK_SIZE{420.0f, 78.0f};
constexpr glm::vec2 OK_SIZE{300.0f, 100.0f};
constexpr float MENU_SIZE = 104.0f;

HudArt::PanelLook ButtonLook(Color face, Color edge, Color shadow, float radius) {
    return {.Face = face, .Edge = edge, .Shadow = shadow, .Radius = radius, .Depth = 9.0f, .ShadowSpread = 8.0f,
            .ShadowDrop = 5.0f};
}

// A toggle with its icon, its cross and its name under it.
MenuBarButtonUI& Toggle(SceneObject& main, const std::string& name, float x, UiImage::Painter icon,
                        const std::string& labelKey, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& object = Placed(main, name, {0.5f, 1.0f}, TOGGLE_SIZE, {x, TOGGLE_ROW});
    UiButton& button = Button(object, HudArt::Panel(ButtonLook(p.Accent, p.AccentDark, p.Shadow, 36.0f)));
    SceneObject& iconObject = Placed(object, "Icon", {0.5f, 0.5f}, {84.0f, 84.0f}, {0.0f, 5.0f});
    Painted(iconObject, std::move(icon));
    SceneObject& cross = Placed(object, "Cross", {0.5f, 0.5f}, {104.0f, 104.0f}, {0.0f, 5.0f});
    Painted(cross, HudArt::Cross(p.Cross, p.Panel));
    SceneObject& label = Placed(main, name + "Label", {0.5f, 1.0f}, {168.0f, 44.0f}, {x, TOGGLE_ROW - 108.0f});
    LocalizedLabel(label, labelKey, 30.0f, p.Ink);
    return object.AddComponent<MenuBarButtonUI>(button, cross, d.Services.Tweens);
}

UiButton& TextButton(SceneObject& parent, const std::string& name, glm::vec2 size, float y, HudArt::PanelLook look,
                     const std::string& key, float fontSize, Color text, float outline = 0.0f,
                     Color outlineColor = Colors::Black) {
    SceneObject& object = Placed(parent, name, {0.5f, 1.0f}, size, {0.0f, y});
    UiButton& button = Button(object, HudArt::Panel(look));
    SceneObject& labelObject = Stretched(object, "Label");
    UiRect::On(labelObject).StretchToParent({16.0f, 16.0f, 0.0f, look.Depth});
    UiText& label = LocalizedLabel(labelObject, key, fontSize, text);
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

}  // namespace

MenuSettingsWindowUI& MenuBuilder::BuildSettingsWindow(SceneObject& layer, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& window = Stretched(layer, "SettingsWindow");
    CanvasGroup& group = window.AddComponent<CanvasGroup>();

    SceneObject& backdrop = Stretched(window, "Backdrop");
    UiImage& dim = backdrop.AddComponent<UiImage>();
    dim.SetColor(p.Backdrop);

    SceneObject& main = Placed(window, "Main", {0.5f, 0.5f}, WINDOW_SIZE, {0.0f, 10.0f});
    Painted(main, HudArt::Panel({.Face = p.Panel, .Edge = p.PanelEdge, .Shadow = p.Shadow, .Radius = 44.0f,
                                 .Depth = 12.0f, .ShadowSpread = 22.0f, .ShadowDrop = 12.0f,
                                 .Sheen = Colors::Transparent}),
            true);
    Header(main, d);

    MenuBarButtonUI& sound = Toggle(main, "Sound", -TOGGLE_SPACING, HudArt::Speaker(p.TextLight), "settings_sound", d);
    MenuBarButtonUI& music = Toggle(main, "Music", 0.0f, HudArt::Note(p.TextLight), "settings_music", d);
    MenuBarButtonUI& vibro =
        Toggle(main, "Vibration", TOGGLE_SPACING, HudArt::Phone(p.TextLight, p.Accent), "settings_vibration", d);

    const HudArt::PanelLook link{.Face = Color::FromHex(0xEEF3FF), .Edge = p.PanelEdge, .Shadow = Colors::Transparent,
                                 .Radius = 39.0f, .Depth = 6.0f, .ShadowSpread = 0.0f, .ShadowDrop = 0.0f,
                                 .Sheen = Colors::Transparent};
    UiButton& privacy = TextButton(main, "PrivacyPolicy", LINK_SIZE, -420.0f, link, "settings_privacy_policy", 30.0f,
                                   p.AccentDark);
    UiButton& user = TextButton(main, "UserAgreement", LINK_SIZE, -515.0f, link, "settings_user_agreement", 30.0f,
                                p.AccentDark);
    UiButton& ok = TextButton(main, "Ok", OK_SIZE, -665.0f, ButtonLook(p.Confirm, p.ConfirmDark, p.Shadow, 40.0f),
                              "settings_ok", 44.0f, p.TextLight, 4.0f, p.ConfirmDark);

    MenuSettingsWindowUI& settings = window.AddComponent<MenuSettingsWindowUI>(
        MenuSettingsParts{vibro, sound, music, privacy, user, ok, main, group}, d.Storage, d.Core, d.Ads,
        d.Services.Tweens);
    window.SetActive(false);
    return settings;
}

MenuBarUI& MenuBuilder::BuildMenuBar(SceneObject& layer, MenuSettingsWindowUI& settingsWindow, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& bar = Stretched(layer, "MenuBar");

    SceneObject& content = Element(bar, "MenuPanel");
    UiRect& rect = UiRect::On(content);
    const float left = 26.0f / 720.0f;
    rect.SetAnchors({left, 1.0f}, {left + MENU_SIZE / 720.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, MENU_SIZE});
    rect.SetAnchoredPosition({0.0f, -26.0f});

    SceneObject& buttonObject = Stretched(content, "MenuButton");
    CanvasGroup& group = buttonObject.AddComponent<CanvasGroup>();
    UiButton& button = Button(buttonObject, HudArt::Panel(ButtonLook(p.Accent, p.AccentDark, p.Shadow, 30.0f)));
    SceneObject& gear = Placed(buttonObject, "Gear", {0.5f, 0.5f}, {62.0f, 62.0f}, {0.0f, 4.5f});
    Painted(gear, HudArt::Gear(p.TextLight, p.Accent));

    return bar.AddComponent<MenuBarUI>(MenuBarParts{button, group, rect, settingsWindow}, d.Services.Tweens);
}

}  // namespace cf
