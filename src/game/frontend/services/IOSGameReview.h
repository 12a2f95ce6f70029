#pragma once

namespace cf {

// The iPhone's review flow: the game ships for Android, so there is nothing in it.
class IOSGameReview {};

}  // namespace cf
