#pragma once

#include "engine/platform/Color.h"
#include "engine/ui/UiImage.h"

namespace cf {

struct HudPalette;

// The interface's procedural art: painters for custom-shaped images. Each draws inside the
// image's rectangle, scaled to it (icons to its shorter side), in the colours it was made with;
// the image's colour multiplies them, so keep it white unless a tint is meant (a button's
// pressed look darkens the whole drawing that way).
namespace HudArt {

// A rounded panel or button face: a soft shadow under it, a darker rim `Depth` high at the
// bottom that makes it look raised, the face, and a sheen over the face's upper part.
struct PanelLook {
    Color Face;
    Color Edge;
    Color Shadow;
    float Radius = 28.0f;        // canvas units
    float Depth = 8.0f;          // canvas units of rim below the face
    float ShadowSpread = 12.0f;  // canvas units the shadow reaches past the panel
    float ShadowDrop = 6.0f;     // canvas units the shadow sits below the panel
    Color Sheen = Color::FromHex(0xFFFFFF, 45);
};

UiImage::Painter Panel(PanelLook look);
// A gear with eight teeth and a hole of `hole`'s colour.
UiImage::Painter Gear(Color body, Color hole);
// A speaker with two sound waves.
UiImage::Painter Speaker(Color color);
// Two beamed musical notes.
UiImage::Painter Note(Color color);
// A phone with a screen and vibration marks on both sides.
UiImage::Painter Phone(Color body, Color screen);
// An arrow with a plus over its head: the outcome preview's switch.
UiImage::Painter PreviewArrow(Color color);
// A dot, a triangle and a square: the team markers' switch.
UiImage::Painter Shapes(Color color);
// A gold coin with a star.
UiImage::Painter Coin(const HudPalette& palette);
// A diagonal cross with an outline: an option switched off, or a close button's mark.
UiImage::Painter Cross(Color color, Color outline, float thickness = 0.13f);
// `count` light wedges from the centre, brightest near it.
UiImage::Painter Rays(Color color, int count = 12);
// `count` sparkle spikes of two lengths around a soft glow.
UiImage::Painter Shines(Color color, int count = 12);
// A round cell creature of the game with a face: the loading screen's logo and the advert's art.
UiImage::Painter Blob(Color body, Color shade);

// A pointing hand, index finger up, in a thick outline with a cuff: the tutorial's pointer.
// Drawn for a rectangle of HAND_WIDTH x HAND_HEIGHT proportions; its fingertip is at HAND_FINGERTIP_X, _Y.
UiImage::Painter Hand(Color skin, Color outline, Color cuff);
inline constexpr float HAND_WIDTH = 120.0f;   // canvas units
inline constexpr float HAND_HEIGHT = 150.0f;  // canvas units
// The fingertip as a point of the rectangle (0, 0 bottom-left .. 1, 1 top-right).
inline constexpr float HAND_FINGERTIP_X = 0.325f;
inline constexpr float HAND_FINGERTIP_Y = 0.96f;

}  // namespace HudArt
}  // namespace cf
