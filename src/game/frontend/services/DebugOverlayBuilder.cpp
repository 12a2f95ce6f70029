/*
 * Builds the debug overlay's tree of scene objects and wires its buttons. The option buttons call
 * DebugOptions; the others call the console window or the overlay component. Order matters: each
 * component takes references to its parts and so comes after them, and the buttons that call a
 * component come after it in turn. Handlers added here end with the overlay's lifetime. Panel,
 * console and access point are switched off once they are built.
 */
#include "game/frontend/services/DebugOverlayBuilder.h"

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/services/DebugConsoleWindow.h"
#include "game/frontend/services/DebugOptions.h"
#include "game/frontend/services/DebugOverlay.h"

namespace cf {
namespace {

using namespace HudWidgets;

constexpr glm::vec2 PANEL_SIZE{660.0f, 940.0f};
constexpr glm::vec2 BUTTON_SIZE{290.0f, 84.0f};
// Negative values go down. Row n lies at -400 - 104 * n, so row 4, the last one used, is at -816
// of the panel's 940.
constexpr float FIRST_ROW = -400.0f;  // from the panel's top
// With buttons 84 high, this leaves a gap of 20 between rows.
constexpr float ROW_STEP = 104.0f;
// The columns at -155 and 155 are 310 apart, which leaves 20 between buttons 290 wide.
constexpr float COLUMN = 155.0f;      // from the panel's centre line

// A debug button: a plain face with a code-set label; `onClick` lives as long as `owner`.
UiButton& DebugButton(SceneObject& parent, const std::string& text, glm::vec2 position, const HudPalette& p,
                      std::function<void()> onClick, Lifetime& owner, glm::vec2 size = BUTTON_SIZE) {
    SceneObject& object = Placed(parent, text, {0.5f, 1.0f}, size, position);
    UiButton& button = Button(object, HudArt::Panel(RaisedLook(p.Accent, p.AccentDark, p.Shadow, 22.0f)));
    SceneObject& label = Stretched(object, "Label");
    UiRect::On(label).StretchToParent({10.0f, 10.0f, 0.0f, 9.0f});
    Label(label, 32.0f, p.TextLight).SetText(text);
    // The callback moves into the subscription, which `owner` ends, so whatever it captures by
    // reference must live at least as long as `owner`.
    button.OnClickAsObservable().Subscribe([onClick = std::move(onClick)](const Unit&) { onClick(); }).AddTo(owner);
    return button;
}

// The console hangs from `overlay`, so switching the options panel off does not touch it; `panel`
// carries only the button that opens it.
DebugConsoleWindow& BuildConsole(SceneObject& overlay, SceneObject& panel, const HudPalette& p, Lifetime& owner) {
    SceneObject& console = Stretched(overlay, "Console");
    Stretched(console, "Backdrop").AddComponent<UiImage>().SetColor(Color::FromHex(0x101632, 250));
    SceneObject& textObject = Stretched(console, "Text");
    UiRect::On(textObject).StretchToParent({40.0f, 40.0f, 60.0f, 190.0f});
    UiText& text = Label(textObject, 24.0f, p.TextLight);
    // Without shrinking, the text keeps one size from page to page, however full the page is.
    text.SetShrinkToFit(false);
    text.SetAlignment(TextAlign::Left, TextVerticalAlign::Top);

    // This is the left place of row 4, at (-155, -816), beside the "Close" button that Build adds
    // later.
    SceneObject& toggle = Placed(panel, "ConsoleButton", {0.5f, 1.0f}, BUTTON_SIZE,
                                 {-COLUMN, FIRST_ROW - 4.0f * ROW_STEP});
    // Made without DebugButton because DebugConsoleWindow subscribes to this button itself when
    // attached; a second handler here would toggle the console twice per click.
    UiButton& consoleButton = Button(toggle, HudArt::Panel(RaisedLook(p.Confirm, p.ConfirmDark, p.Shadow, 22.0f)));
    SceneObject& label = Stretched(toggle, "Label");
    UiRect::On(label).StretchToParent({10.0f, 10.0f, 0.0f, 9.0f});
    Label(label, 32.0f, p.TextLight).SetText("Console");

    DebugConsoleWindow& window = overlay.AddComponent<DebugConsoleWindow>(consoleButton, console, text);
    SceneObject& bar = Placed(console, "Bar", {0.5f, 0.0f}, {660.0f, 100.0f}, {0.0f, 110.0f});
    // Three buttons 200 wide at -220, 0 and 220 leave gaps of 20 and take 640 of the bar's 660.
    const glm::vec2 size(200.0f, BUTTON_SIZE.y);
    DebugButton(bar, "Page up", {-220.0f, 0.0f}, p, [&window] { window.Scroll(-1); }, owner, size);
    DebugButton(bar, "Page down", {0.0f, 0.0f}, p, [&window] { window.Scroll(1); }, owner, size);
    // The button is part of the console, so it is pressed while the console shows, and the toggle
    // then hides it.
    DebugButton(bar, "Back", {220.0f, 0.0f}, p, [&window] { window.ToggleConsole(); }, owner, size);
    // ToggleConsole flips the state and fills the text only when showing, so the console must
    // start hidden for the first click to open it with its list.
    console.SetActive(false);
    return window;
}

}  // namespace

DebugOverlay& DebugOverlayBuilder::Build(SceneObject& layer, const HudDependencies& d, const EventPump& events) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& overlay = Stretched(layer, "DebugOverlay");
    Lifetime& owner = overlay.GetLifetime();
    // The handlers below keep this reference; it stays valid because Current() returns a static
    // object.
    DebugOptions& options = DebugOptions::Current();

    SceneObject& panel = Stretched(overlay, "Panel");
    Stretched(panel, "Backdrop").AddComponent<UiImage>().SetColor(p.Backdrop);
    SceneObject& main = Placed(panel, "Main", {0.5f, 0.5f}, PANEL_SIZE);
    Painted(main, HudArt::Panel(WindowLook(p)), true);
    SceneObject& title = Placed(main, "Title", {0.5f, 1.0f}, {600.0f, 70.0f}, {0.0f, -55.0f});
    Label(title, 44.0f, p.Ink).SetText("Debug");
    SceneObject& valuesObject = Placed(main, "Values", {0.5f, 1.0f}, {560.0f, 250.0f}, {0.0f, -215.0f});
    UiText& values = Label(valuesObject, 36.0f, p.Ink);
    values.SetAlignment(TextAlign::Left, TextVerticalAlign::Middle);

    auto at = [](int column, int row) {
        // For example, at(1, 2) gives (155, -608).
        return glm::vec2(column == 0 ? -COLUMN : COLUMN, FIRST_ROW - static_cast<float>(row) * ROW_STEP);
    };
    // SetMoney ignores negative values, so with 50 coins this button changes nothing instead of
    // going down to 0.
    DebugButton(main, "Coins -100", at(0, 0), p, [&options] { options.SetMoney(options.Money() - 100); }, owner);
    DebugButton(main, "Coins +100", at(1, 0), p, [&options] { options.SetMoney(options.Money() + 100); }, owner);
    // At level 1 this asks for level 0, which SetLevel ignores.
    DebugButton(main, "Level -1", at(0, 1), p, [&options] { options.SetLevel(options.Level() - 1); }, owner);
    DebugButton(main, "Level +1", at(1, 1), p, [&options] { options.SetLevel(options.Level() + 1); }, owner);
    DebugButton(main, "Fail", at(0, 2), p, [&options] { options.SetFail(!options.Fail()); }, owner);
    DebugButton(main, "No ads", at(1, 2), p, [&options] { options.SetNoAds(!options.NoAds()); }, owner);
    DebugButton(main, "Local time", at(0, 3), p, [&options] { options.SetUseLocalTime_(!options.UseLocalTime_()); },
                owner);
    DebugButton(main, "All skins", at(1, 3), p, [&options] { options.isUnlockAll(); }, owner);
    // `main` is passed as the panel, so the console's button shares the grid of the option
    // buttons.
    DebugConsoleWindow& console = BuildConsole(overlay, main, p, owner);

    SceneObject& access = Placed(overlay, "AccessPoint", {0.0f, 0.0f}, {110.0f, 70.0f}, {75.0f, 55.0f});
    UiButton& accessButton = Button(access, HudArt::Panel(RaisedLook(p.InkSoft, p.Ink, p.Shadow, 18.0f)));
    SceneObject& accessLabel = Stretched(access, "Label");
    UiRect::On(accessLabel).StretchToParent({8.0f, 8.0f, 0.0f, 9.0f});
    Label(accessLabel, 30.0f, p.TextLight).SetText("DBG");

    // The parts struct is a temporary; the component copies the references out of it and keeps no
    // reference to the struct.
    DebugOverlay& ui = overlay.AddComponent<DebugOverlay>(DebugOverlayParts{access, panel, values, console}, events,
                                                          d.Services.Updates);
    // Added only now because its handler needs `ui`. Being inside the panel, it is pressed while
    // the panel is open, so the toggle closes it.
    DebugButton(main, "Close", at(1, 4), p, [&ui] { ui.Toggle(); }, owner);
    accessButton.OnClickAsObservable().Subscribe([&ui](const Unit&) { ui.Toggle(); }).AddTo(owner);
    // Toggle flips this state, so the panel must start off for the first toggle to open it.
    panel.SetActive(false);
    access.SetActive(false);
    return ui;
}

}  // namespace cf
