#pragma once

#include "engine/platform/Color.h"
#include "engine/ui/UiImage.h"

namespace cf {

struct HudPalette;

// The level-end screens' procedural art: painters for custom-shaped images, drawn inside the
// image's rectangle and scaled to it (icons to its shorter side). As with the interface's other
// art, the image's colour multiplies the drawing, so fades and the pressed look of buttons work.
namespace EconomyArt {

// The colours of the progress map's island.
struct IslandColors {
    Color Sand = Color::FromHex(0xF6E2A6);   // the beach around the regions
    Color Grass = Color::FromHex(0x8FD47E);  // the land under them
    Color Free = Color::FromHex(0xE9ECF2);   // a region not taken yet
    Color FreeEdge = Color::FromHex(0xA9AFC2);
    Color Taken = Color::FromHex(0x3B82F6);  // the player's regions
    Color TakenEdge = Color::FromHex(0x2F6BD8);
    Color Flag = Color::FromHex(0xFF4D5E);  // on the newest region
    Color Pole = Color::FromHex(0xFFFFFF);
};

// The player's island seen from above: a hexagon of regions three rings around a centre one,
// the first `taken` of them (from the centre outwards, ring by ring) in the player's colour, a
// flag on the last of those.
UiImage::Painter Island(int taken, IslandColors colors);
// A rounded sea with a few light wave marks, behind the island.
UiImage::Painter Sea(Color water);

// The pointer over the multiplier scale: a rounded arrow pointing down.
UiImage::Painter PointerArrow(Color fill, Color outline);
// A film clapper with a play triangle: "watch a video".
UiImage::Painter VideoIcon(Color body, Color mark);
// A circular arrow: play the level again.
UiImage::Painter RestartArrow(Color color);
// A clock face at three o'clock.
UiImage::Painter ClockIcon(Color face, Color rim, Color hands);
// A heap of gold coins with a shine.
UiImage::Painter CoinPile(const HudPalette& palette);
// A dazed round creature of the game: the sign of a lost level.
UiImage::Painter DazedBlob(Color body, Color shade);
// A title ribbon: a raised band with folded tails behind its ends.
UiImage::Painter Ribbon(Color face, Color edge, Color tail);
// Two chevrons pointing right: skip.
UiImage::Painter SkipChevrons(Color color);
// A round gauge with a rising arrow: more troops at the start.
UiImage::Painter PowerUp(Color disc, Color arrow);
// A tick on a disc: owned, chosen.
UiImage::Painter TickBadge(Color disc, Color tick);
// A padlock: not to be had yet.
UiImage::Painter Padlock(Color body, Color shackle);
// An arrow pointing left: back.
UiImage::Painter BackArrow(Color color);
// A five-pointed star on a disc: perks.
UiImage::Painter StarBadge(Color disc, Color star);

}  // namespace EconomyArt
}  // namespace cf
