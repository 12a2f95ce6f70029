/*
 * Assembles the win screen's object tree and hands references to its parts to the components that
 * animate them. Children are created from back to front, so the order of the calls in Build is
 * also the drawing order. Pictures and numbers that depend on the level are left for
 * WinscreenUI::Show, which fills them in through the same references. The helpers in the unnamed
 * namespace build the title and the map; the multiplier bar comes from RewardBarBuilder.
 */
#include "game/economy/WinscreenBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyArt.h"
#include "game/economy/EconomyDependencies.h"
#include "game/economy/EconomyWidgets.h"
#include "game/economy/RewardBarBuilder.h"
#include "game/economy/WinScreenMapUI.h"
#include "game/economy/WinscreenAdRewardUI.h"
#include "game/economy/WinscreenUI.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/hud/UiGradient.h"
#include "game/map/TeamID.h"
#include "game/map/presentation/CellsColorsScheme.h"

namespace cf {
namespace {

using namespace HudWidgets;
using namespace EconomyWidgets;

// Centres from the middle of the screen, canvas units.
constexpr float MAP_Y = 175.0f;
// Centred at MAP_Y, the map spans from 175 - 195 = -20 up to 370, which leaves the lower half to
// the bar and the button.
constexpr glm::vec2 MAP_SIZE{560.0f, 390.0f};
constexpr float BAR_Y = -165.0f;
constexpr float DEFAULT_BUTTON_Y = -395.0f;
constexpr glm::vec2 DEFAULT_BUTTON_SIZE{300.0f, 104.0f};
// The title's anchors: it slides in from above the top edge to here.
constexpr glm::vec2 TITLE_MIN{0.1f, 0.8f};
constexpr glm::vec2 TITLE_MAX{0.9f, 0.905f};

// Colours the island from the scheme of the gameplay cells: taken regions use the player team's
// entry, free edges the None team's, so a change to the scheme carries over to this map.
EconomyArt::IslandColors IslandColors(const CellsColorsScheme& colors) {
    EconomyArt::IslandColors island;
    const CellMaterialData& player = colors.GetData(TeamID::Player);
    island.Taken = player.MaxPowerColor;
    island.TakenEdge = player.BaseMaterial;
    const CellMaterialData& none = colors.GetData(TeamID::None);
    island.FreeEdge = none.BaseMaterial;
    return island;
}

WinScreenMapUI& ProgressMap(SceneObject& screen, const EconomyDependencies& d) {
    const HudPalette& p = d.Hud.Palette;
    SceneObject& map = Placed(screen, "Map", {0.5f, 0.5f}, MAP_SIZE, {0.0f, MAP_Y});
    // The group sits on the map's root, so its alpha fades the frame, the sea and both islands
    // together.
    CanvasGroup& group = map.AddComponent<CanvasGroup>();
    Painted(map, HudArt::Panel(WindowBody(p)));
    SceneObject& sea = Element(map, "Background");
    UiRect::On(sea).StretchToParent({16.0f, 16.0f, 16.0f, 28.0f});
    // The sea and the two islands are placeholders; WinScreenMapUI::PrepareFor repaints all three
    // before the map is shown.
    UiImage& background = Painted(sea, EconomyArt::Sea(WinscreenMapData{}.Background));
    SceneObject& bottomObject = Element(map, "Bottom");
    UiRect::On(bottomObject).StretchToParent({20.0f, 20.0f, 20.0f, 32.0f});
    UiImage& bottom = Painted(bottomObject, EconomyArt::Island(0, {}));
    // Created after Bottom so that it draws over it, and given the same insets so the regions line
    // up during the cross-fade.
    SceneObject& topObject = Element(map, "Top");
    UiRect::On(topObject).StretchToParent({20.0f, 20.0f, 20.0f, 32.0f});
    UiImage& top = Painted(topObject, EconomyArt::Island(0, {}));
    return map.AddComponent<WinScreenMapUI>(WinScreenMapParts{background, bottom, top, group},
                                            WinscreenMapConfig(d.Settings.WinscreenMap), IslandColors(d.Colors),
                                            d.Services.Tweens);
}

UiRect& Title(SceneObject& screen, const HudPalette& p) {
    SceneObject& ribbon = TitleRibbon(screen, "WinText", "win_title", p.Gold, p.GoldDark, Color::FromHex(0xD9781A), p);
    UiRect& rect = UiRect::On(ribbon);
    rect.SetAnchors(TITLE_MIN, TITLE_MAX);
    // With no size delta the ribbon's size comes from its anchors alone: 80% of the screen's width
    // and 10.5% of its height. WinscreenUI slides it by moving only the anchors, so an offset here
    // would shift both ends of the slide.
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

}  // namespace

WinscreenUI& WinscreenBuilder::Build(SceneObject& layer, CoinsSpreaderUI& coins, const EconomyDependencies& d) {
    const HudPalette& p = d.Hud.Palette;
    SceneObject& screen = Stretched(layer, "Winscreen");

    SceneObject& backdrop = Stretched(screen, "Background");
    // Lighter at the top, so the coin counter above stays readable while the coins fly to it.
    UiGradient& background = backdrop.AddComponent<UiGradient>(p.Backdrop.Faded(0.55f), p.Backdrop.Faded(1.25f));
    // The dimming takes pointer hits, so presses beside the buttons do not reach what lies under
    // the screen.
    background.SetRaycastTarget(true);

    // Over the dimming the rays need more light than the palette's, which is meant for the map.
    Godrays(screen, {0.0f, MAP_Y}, 1150.0f, p.Rays.Faded(1.8f), p.Shines, d.Hud.Godrays, d.Services.Tweens);
    UiRect& title = Title(screen, p);
    WinScreenMapUI& map = ProgressMap(screen, d);
    WinscreenAdRewardUI& bar = RewardBarBuilder::Build(screen, {0.0f, BAR_Y}, "win_claim_multiplied", d);

    UiButton& button = FaceButton(screen, "DefaultButton", {0.5f, 0.5f}, DEFAULT_BUTTON_SIZE, {0.0f, DEFAULT_BUTTON_Y},
                                  Raised(p.Accent, p.AccentDark, p, 40.0f));
    // The row is 300 - 30 = 270 units wide, 15 short of the button's edge on either side.
    SceneObject& row = Row(button.Owner(), "Reward", {DEFAULT_BUTTON_SIZE.x - 30.0f, 80.0f}, {0.0f, 4.0f}, 10.0f);
    SceneObject& coin = Icon(row, "Coin", {60.0f, 60.0f}, HudArt::Coin(p));
    UiText& amount = RowLabel(row, "Amount", 50.0f, p.TextLight, 4.0f, p.AccentDark);

    // Added once the parts exist, because it keeps references to them. Its OnAttach also records
    // the dimming's colour and the title's anchors as their resting state, so both must have their
    // final values by then.
    WinscreenUI& winscreen = screen.AddComponent<WinscreenUI>(
        WinscreenParts{bar, button, UiRect::On(row), UiRect::On(coin), amount, coins, map, title, background},
        WinscreenServices{d.Services.Tweens, d.Ads, d.Analytic});
    // Left inactive until WinscreenUI::Show switches the object on.
    screen.SetActive(false);
    return winscreen;
}

}  // namespace cf
