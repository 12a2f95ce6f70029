#pragma once

#include "engine/ui/UiImage.h"
#include "game/flow/BonusType.h"

namespace cf {

// The bonus kinds' own pictures, drawn procedurally inside an image's rectangle (scaled to its
// shorter side, centred): the bonus window shows them, and the map's views may reuse them.
// Each painter draws the same picture for the same size, so the image keeps it.
namespace BonusArt {

// A round black bomb with a highlight and a burning fuse.
UiImage::Painter Bomb();
// Three green arrows pointing up, the middle one tallest: growth.
UiImage::Painter Growth();
// A purple flask with a skull on it and bubbles of poison over its neck.
UiImage::Painter Poison();
// A yellow lightning bolt over an orange up-arrow: faster growth.
UiImage::Painter Boost();
// A pale blue six-armed snowflake.
UiImage::Painter Freeze();

// The picture of `type`.
UiImage::Painter Icon(BonusType type);

}  // namespace BonusArt
}  // namespace cf
