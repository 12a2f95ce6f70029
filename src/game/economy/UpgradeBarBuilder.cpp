/*
 * Assembles the upgrade bar's scene objects and hands them to the components that run them. Build
 * lays out the card row and the blocker, turns the content into one config per kind that has a
 * level table, and passes along a template that makes a card on demand. UpgradeBarUI calls that
 * template and then Setup on the new card, so Card leaves the face, emblem and title to be filled
 * in from the config.
 */
#include "game/economy/UpgradeBarBuilder.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyArt.h"
#include "game/economy/EconomyWidgets.h"
#include "game/economy/UpgradeBarUI.h"
#include "game/economy/UpgradeCardUI.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/map/presentation/ColorBlend.h"
#include "game/units/UpgradeStatLevelsConfig.h"

namespace cf {
namespace {

using namespace HudWidgets;

const Color MASK = Color::FromHex(0x141B38, 100);
// Shared by the card's face and its mask, so the dimming follows the same rounded corners.
constexpr float CARD_RADIUS = 30.0f;
constexpr glm::vec2 EMBLEM_SIZE{80.0f, 80.0f};
constexpr glm::vec2 PRICE_SIZE{184.0f, 58.0f};

using ColorBlend::Darker;

// The accents are darkened from the card's own face colour, so a recoloured card keeps a matching
// emblem. The return after the switch covers a value outside the enumerators and gives the same
// star as PerksFreq.
UiImage::Painter Emblem(UpgradeType type, Color face, const HudPalette& p) {
    switch (type) {
        case UpgradeType::PowerStart: return EconomyArt::PowerUp(p.TextLight, Darker(face, 0.1f));
        case UpgradeType::TroopsGrowth: return EconomyArt::ClockIcon(p.TextLight, Darker(face, 0.15f), Darker(face, 0.45f));
        case UpgradeType::PerksFreq: return EconomyArt::StarBadge(p.TextLight, p.Gold);
    }
    return EconomyArt::StarBadge(p.TextLight, p.Gold);
}

// The card's face: a raised panel in the kind's colour.
UiImage::Painter CardFace(const UpgradeCardLook& look, const HudPalette& p) {
    return HudArt::Panel(EconomyWidgets::Raised(look.Background, Darker(look.Background, 0.25f), p, CARD_RADIUS));
}

SceneObject& Mask(SceneObject& card) {
    SceneObject& mask = Stretched(card, "Mask");
    Painted(mask, HudArt::Panel({.Face = MASK, .Edge = MASK, .Shadow = Colors::Transparent, .Radius = CARD_RADIUS,
                                 .Depth = 9.0f, .ShadowSpread = 0.0f, .ShadowDrop = 0.0f,
                                 .Sheen = Colors::Transparent}));
    // Hidden until UpgradeCardUI finds a price the player can't pay.
    mask.SetActive(false);
    return mask;
}

UpgradeCardUI& Card(SceneObject& container, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& card = Placed(container, "Card", {0.5f, 0.5f}, {UpgradeBarBuilder::CARD_WIDTH, UpgradeBarBuilder::CARD_HEIGHT});
    UiButton& button = Button(card, {});
    // A card at its last level can't be clicked, yet it is finished, not broken: no grey.
    UiButton::Tints tints;
    tints.Disabled = tints.Normal;
    button.SetTints(tints);
    // Relies on Button having put a UiImage on the card; the pointer is dereferenced unchecked.
    // Setup later gives this image its face.
    UiImage& background = *card.GetComponent<UiImage>();

    // Offsets run from the anchored edge to the part's centre, in a card 250 high. From the
    // bottom, the price pill spans 13 to 71, the level 74 to 110, the emblem 112 to 192 and the
    // title 196 to 240, so changing one size or offset can make neighbours overlap.
    SceneObject& emblem = Placed(card, "Emblem", {0.5f, 0.0f}, EMBLEM_SIZE, {0.0f, 152.0f});
    UiImage& emblemImage = Painted(emblem, {});
    SceneObject& title = Placed(card, "Title", {0.5f, 1.0f}, {196.0f, 44.0f}, {0.0f, -32.0f});
    UiText& titleText = Label(title, 30.0f, p.TextLight);
    titleText.SetOutline(3.0f, p.TextOutline);
    SceneObject& level = Placed(card, "Level", {0.5f, 0.0f}, {180.0f, 36.0f}, {0.0f, 92.0f});
    UiText& levelText = Label(level, 28.0f, p.TextLight);
    levelText.SetOutline(3.0f, p.TextOutline);

    SceneObject& pill = Placed(card, "Price", {0.5f, 0.0f}, PRICE_SIZE, {0.0f, 42.0f});
    // The radius is half the pill's height of 58, which makes its ends fully round.
    Painted(pill, HudArt::Panel({.Face = p.Panel, .Edge = p.PanelEdge, .Shadow = Colors::Transparent, .Radius = 29.0f,
                                 .Depth = 5.0f, .ShadowSpread = 0.0f, .ShadowDrop = 0.0f}));
    SceneObject& row = EconomyWidgets::Row(pill, "Row", PRICE_SIZE - glm::vec2(16.0f, 8.0f), {0.0f, 3.0f}, 6.0f);
    SceneObject& icon = EconomyWidgets::Icon(row, "Icon", {42.0f, 42.0f}, HudArt::Coin(p));
    UiText& cost = EconomyWidgets::RowLabel(row, "Cost", 32.0f, p.Ink, 0.0f, p.Ink);
    // Made after the emblem, texts and pill so that it lies over them.
    SceneObject& mask = Mask(card);

    UpgradeCardParts parts{.Button = button,
                           .Background = background,
                           .Emblem = emblemImage,
                           .Mask = mask,
                           .Title = titleText,
                           .Level = levelText,
                           .Cost = cost,
                           .CostLayout = UiRect::On(row),
                           .CostIcon = *icon.GetComponent<UiImage>(),
                           .CoinSprite = HudArt::Coin(p),
                           .AdSprite = EconomyArt::VideoIcon(p.Confirm, p.TextLight),
                           .LevelLocal = LocalizationString("upgrade_level"),
                           .FreeLocal = LocalizationString("upgrade_free"),
                           .MaxLevelLocal = LocalizationString("upgrade_max_level")};
    return card.AddComponent<UpgradeCardUI>(std::move(parts), d.Services.Tweens);
}

// Keeps the order of the content and skips a kind without a table, because the bar dereferences
// LevelsConfig without a check. With three looks and one missing table, two cards are made. An
// unset Tables function counts as no table for each kind, since calling an empty std::function
// would throw.
std::vector<UpgradeStatConfig> Configs(const UpgradeBarContent& content, const HudPalette& p) {
    std::vector<UpgradeStatConfig> configs;
    for (const UpgradeCardLook& look : content.Cards) {
        const UpgradeStatLevelsConfig* table = content.Tables ? content.Tables(look.Type) : nullptr;
        if (!table) {
            Log::Errorf("UpgradeBarBuilder: the upgrade {} has no level table; its card is left out",
                        UpgradeTypeName(look.Type));
            continue;
        }
        configs.push_back({look.Type, CardFace(look, p), Emblem(look.Type, look.Background, p), look.Title, table});
    }
    return configs;
}

}  // namespace

UpgradeBarUI& UpgradeBarBuilder::Build(SceneObject& layer, const HudDependencies& d, LevelAnalytic& analytic,
                                       const UpgradeBarContent& content) {
    SceneObject& bar = Stretched(layer, "UpgradeBar");
    // Room for three cards and the two gaps between them: 636 + 36 = 672. The layout centres its
    // children, so a bar with fewer cards stays in the middle.
    const float width = CARD_WIDTH * 3.0f + CARD_SPACING * 2.0f;
    SceneObject& cards = Placed(bar, "Cards", {0.5f, 0.0f}, {width, CARD_HEIGHT}, {0.0f, BOTTOM_MARGIN + CARD_HEIGHT * 0.5f});
    LayoutGroup& layout = cards.AddComponent<LayoutGroup>(LayoutGroup::Axis::Horizontal);
    layout.SetChildAlignment({0.5f, 0.5f});
    layout.SetSpacing(CARD_SPACING);
    // Over the cards: a press anywhere while the hint runs lands on it and on nothing else.
    SceneObject& blocker = Stretched(bar, "Blocker");
    Painted(blocker, [](UiPainter&) {}, true);
    blocker.SetActive(false);

    // The dependencies are captured by copy, as the bar stores this function and must not hold on
    // to Build's own parameter.
    UpgradeBarParts parts{.CardTemplate = [d](SceneObject& container) -> UpgradeCardUI& { return Card(container, d); },
                          .Storage = d.Storage,
                          .Configs = Configs(content, d.Settings.Palette),
                          .Analytic = analytic,
                          .ContainerLayout = cards,
                          .Blocker = blocker,
                          .Tweens = d.Services.Tweens};
    UpgradeBarUI& ui = bar.AddComponent<UpgradeBarUI>(std::move(parts));
    // Starts hidden; UpgradeBarUI::Show switches the object on.
    bar.SetActive(false);
    return ui;
}

}  // namespace cf
