#pragma once

#include <cstdint>

#include "engine/platform/Color.h"

namespace cf {

// How one skin makes the player's units look. A skin never changes the team colour the body is
// filled with (the player stays recognisable); it changes the silhouette, what is painted over
// the colour, what sits on the head and the eyes.
//
// Every measure below is in the unit's own frame: x to the right, y up, the feet at y = 0 and
// a body one unit tall at scale 1, so any view scales it by its body height. SkinFigure turns a
// look into the exact shapes, and SkinFigure::Metrics says where the face, belly and head sit.

// The silhouette of the body.
enum class SkinBody : std::uint8_t {
    Round,   // the classic gumdrop: half-width 0.46, from y 0.04 to 1.0, a little wider low down
    Square,  // a soft box: x from -0.44 to 0.44, y from 0.04 to 0.92, corners of radius 0.16
    Bean,    // a jelly bean standing up: a capsule x from -0.35 to 0.35, y from 0.04 to 1.08
    Star,    // a five-pointed star, one point up: centre (0, 0.52), points 0.54 out (blunted at 0.86 of
             // the way), notches 0.31
};

// What is painted over the team colour, inside the silhouette only, before the belly, the shine
// and the face.
enum class SkinPattern : std::uint8_t {
    Solid,     // nothing
    Stripes,   // horizontal bands 0.09 tall, one every 0.2, the lowest starting at y 0.14
    Spots,     // six round spots at fixed places, 0.045 to 0.075 across
    Gradient,  // the pattern colour rising from nothing at the top of the body to full at y 0; it
               // tints the belly too
};

// What sits on the head, drawn last (in front of the face).
enum class SkinAccessory : std::uint8_t {
    None,
    Hat,    // a top hat: a brim and a crown with a lighter band
    Horns,  // two horns growing up and out from the top corners
    Crown,  // a three-pointed crown with a gem
    Halo,   // a flat ring floating above the head
    Bow,    // a bow on one side of the head, tilted
};

// The eyes while the unit lives; a dead unit shows its team's dead face as before.
enum class SkinEyes : std::uint8_t {
    Round,    // the classic pair: whites 0.1 x 0.12, pupils 0.055 with a glint
    Big,      // a cute pair: whites 0.125 x 0.15, pupils 0.08 with two glints
    Sleepy,   // half-closed: the lower halves of the whites and pupils under a heavy straight lid
    Cyclops,  // one big eye in the middle: white 0.17, pupil 0.09
    Shades,   // sunglasses: two dark rounded lenses joined by a bridge, with a glint
};

// One skin's look, authored in content/skins.json.
struct SkinLook {
    SkinBody Body = SkinBody::Round;
    SkinPattern Pattern = SkinPattern::Solid;
    Color PatternColor = Color::FromHex(0xFFFFFF, 80);  // laid over the team colour with its alpha
    SkinAccessory Accessory = SkinAccessory::None;
    Color AccessoryColor = Color::FromHex(0xFFC83D);    // drawn as it is; parts shade from it
    SkinEyes Eyes = SkinEyes::Round;

    friend bool operator==(const SkinLook&, const SkinLook&) = default;
};

}  // namespace cf
