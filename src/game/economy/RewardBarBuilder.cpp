/*
 * Lays out a multiplier bar from fixed sizes and hands the pieces to the component that runs it.
 * Build makes the track first, fills it with one equal slice per configured multiplier, then sets
 * the pointer's lane over it and the advert button below. The slice labels, the pointer, the
 * button, the price text and the coin's rectangle all end up in WinscreenAdRewardUI, which is
 * added last because it takes references to them.
 */
#include "game/economy/RewardBarBuilder.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyArt.h"
#include "game/economy/EconomyDependencies.h"
#include "game/economy/EconomyWidgets.h"
#include "game/economy/RewardPoinerUI.h"
#include "game/economy/WinscreenAdRewardUI.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {
namespace {

using namespace HudWidgets;
using namespace EconomyWidgets;

constexpr glm::vec2 TRACK_SIZE{RewardBarBuilder::WIDTH, 86.0f};
// The track spans 19 to 105 above the bar's centre: 62 plus or minus half of 86.
constexpr float TRACK_Y = 62.0f;  // from the bar's centre
constexpr float TRACK_INSET = 7.0f;
constexpr glm::vec2 POINTER_SIZE{58.0f, 66.0f};
constexpr glm::vec2 BUTTON_SIZE{440.0f, 136.0f};
// The button spans -134 to 2, which keeps it 17 units under the track and just inside the bar's
// lower edge at -135.
constexpr float BUTTON_Y = -66.0f;

// Hotter colours for bigger multipliers: the slices rank by their value among the scale's.
Color SliceColor(int multiply, const std::vector<int>& multipliers) {
    // Ordered from the coolest colour to the hottest, since the rank is turned into an index here.
    static const std::array<Color, 5> HEAT{Color::FromHex(0x34C77B), Color::FromHex(0x4A8DFF), Color::FromHex(0xA77BFF),
                                           Color::FromHex(0xFF8A3D), Color::FromHex(0xFF4D5E)};
    // Works on a sorted copy without duplicates, so equal multipliers share a colour and the
    // scale's own order is untouched. For {2, 3, 5, 3, 2} the distinct values are {2, 3, 5}, with
    // ranks 0, 1 and 2.
    std::vector<int> distinct = multipliers;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const auto rank =
        static_cast<std::size_t>(std::find(distinct.begin(), distinct.end(), multiply) - distinct.begin());
    // With a single distinct value this is 1 rather than 0, which avoids a division by zero and
    // gives the coolest colour.
    const std::size_t steps = distinct.size() > 1 ? distinct.size() - 1 : 1;
    // Spreads the ranks over the whole palette in whole numbers: three distinct values take
    // indices 0, 2 and 4. With six, ranks 0 and 1 both land on index 0. The min keeps the index in
    // range for a value not on the scale, whose rank is one past the last.
    return HEAT[std::min(HEAT.size() - 1, rank * (HEAT.size() - 1) / steps)];
}

// Takes three quarters of each channel and keeps the alpha. The product is computed as int, so 255
// * 3 doesn't wrap before the division gives 191.
Color Darker(Color color) {
    return Color{static_cast<std::uint8_t>(color.R * 3 / 4), static_cast<std::uint8_t>(color.G * 3 / 4),
                 static_cast<std::uint8_t>(color.B * 3 / 4), color.A};
}

std::vector<TextMultiplyerData> Slices(SceneObject& track, const std::vector<int>& multipliers, const HudPalette& p) {
    std::vector<TextMultiplyerData> slices;
    // The room between the insets is 600 - 14 = 586 units; five multipliers get 117.2 each.
    const float inner = TRACK_SIZE.x - TRACK_INSET * 2.0f;
    const float width = inner / static_cast<float>(multipliers.size());
    for (std::size_t i = 0; i < multipliers.size(); ++i) {
        // Centre of slice i, measured from the track's middle: with five slices the first is at
        // -293 + 58.6 = -234.4 and the third at 0.
        const float x = -inner * 0.5f + width * (static_cast<float>(i) + 0.5f);
        // Each slice is drawn 6 units narrower than its share, which leaves a gap of 6 between
        // neighbours without moving the centres.
        SceneObject& slice = Placed(track, "Slice" + std::to_string(i), {0.5f, 0.5f},
                                    {width - 6.0f, TRACK_SIZE.y - TRACK_INSET * 2.0f}, {x, 0.0f});
        const Color face = SliceColor(multipliers[i], multipliers);
        Painted(slice, HudArt::Panel({.Face = face,
                                      .Edge = Darker(face),
                                      .Shadow = Colors::Transparent,
                                      .Radius = 18.0f,
                                      .Depth = 5.0f,
                                      .ShadowSpread = 0.0f,
                                      .ShadowDrop = 0.0f}));
        SceneObject& labelObject = Stretched(slice, "Label");
        UiRect::On(labelObject).StretchToParent({4.0f, 4.0f, 0.0f, 5.0f});
        UiText& label = Label(labelObject, 38.0f, p.TextLight);
        label.SetOutline(3.0f, p.TextOutline);
        // The label belongs to the scene, so this pointer is good only while the slice's object
        // exists. The order of entries is the order on the scale, left to right.
        slices.push_back({&label, multipliers[i]});
    }
    return slices;
}

RewardPoinerUI& Pointer(SceneObject& bar, const EconomyDependencies& d) {
    const HudPalette& p = d.Hud.Palette;
    // The marker and its two ends share this parent and its middle anchor.
    SceneObject& lane =
        Placed(bar, "PointerLane", {0.5f, 0.5f}, {TRACK_SIZE.x, POINTER_SIZE.y}, {0.0f, TRACK_Y + 50.0f});
    // Comes to 289, so at either end the marker's middle stops 4 units inside the outer edge of
    // the slices, still over the first or last one.
    const float reach = TRACK_SIZE.x * 0.5f - TRACK_INSET - 4.0f;
    // The end points are unpainted; RewardPoinerUI reads nothing but their anchored positions.
    UiRect& left = UiRect::On(Placed(lane, "Left", {0.5f, 0.5f}, glm::vec2(1.0f), {-reach, 0.0f}));
    UiRect& right = UiRect::On(Placed(lane, "Right", {0.5f, 0.5f}, glm::vec2(1.0f), {reach, 0.0f}));
    SceneObject& marker = Placed(lane, "Pointer", {0.5f, 0.5f}, POINTER_SIZE, {-reach, 0.0f});
    Painted(marker, EconomyArt::PointerArrow(p.Gold, p.TextOutline));
    const RewardBarSettings& s = d.Settings.RewardBar;
    return bar.AddComponent<RewardPoinerUI>(UiRect::On(marker), left, right, s.MoveCurve, s.MoveDuration,
                                            d.Services.Tweens);
}

}  // namespace

WinscreenAdRewardUI& RewardBarBuilder::Build(SceneObject& parent, glm::vec2 position, const std::string& captionKey,
                                             const EconomyDependencies& d) {
    const HudPalette& p = d.Hud.Palette;
    SceneObject& bar = Placed(parent, "RewardBar", {0.5f, 0.5f}, {WIDTH, HEIGHT}, position);

    SceneObject& track = Placed(bar, "Scale", {0.5f, 0.5f}, TRACK_SIZE, {0.0f, TRACK_Y});
    Painted(track, HudArt::Panel({.Face = p.BarTrack,
                                  .Edge = p.TextOutline,
                                  .Shadow = p.Shadow,
                                  .Radius = 26.0f,
                                  .Depth = 6.0f,
                                  .ShadowSpread = 6.0f,
                                  .ShadowDrop = 4.0f,
                                  .Sheen = Colors::Transparent}));
    // Each slice carries its own multiplier, so the list in the settings decides both the number
    // of slices and their values.
    std::vector<TextMultiplyerData> slices = Slices(track, d.Settings.RewardBar.Multipliers, p);
    RewardPoinerUI& pointer = Pointer(bar, d);

    UiButton& button = FaceButton(bar, "AdButton", {0.5f, 0.5f}, BUTTON_SIZE, {0.0f, BUTTON_Y},
                                  Raised(p.Confirm, p.ConfirmDark, p, 44.0f));
    SceneObject& caption =
        Placed(button.Owner(), "Caption", {0.5f, 1.0f}, {BUTTON_SIZE.x - 40.0f, 40.0f}, {0.0f, -30.0f});
    LocalizedLabel(caption, captionKey, 30.0f, p.TextLight).SetOutline(3.0f, p.ConfirmDark);
    SceneObject& row = Row(button.Owner(), "Price", {BUTTON_SIZE.x - 40.0f, 70.0f}, {0.0f, -18.0f}, 12.0f);
    Icon(row, "Video", {62.0f, 62.0f}, EconomyArt::VideoIcon(p.TextLight, p.ConfirmDark));
    // Kept in a variable because its rectangle goes to the component below, unlike the video sign.
    SceneObject& coin = Icon(row, "Coin", {58.0f, 58.0f}, HudArt::Coin(p));
    UiText& cost = RowLabel(row, "Cost", 54.0f, p.TextLight, 4.0f, p.ConfirmDark);

    return bar.AddComponent<WinscreenAdRewardUI>(
        WinscreenAdRewardParts{std::move(slices), pointer, button, cost, UiRect::On(coin)}, d.Services.Tweens);
}

}  // namespace cf
