#pragma once

// The sprite cache moved to the platform layer, where the user interface shares it; this name
// stays for the battle views' older includes.
#include "engine/platform/SpriteCache.h"
