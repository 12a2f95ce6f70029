#pragma once

#include <filesystem>
#include <vector>

#include "game/economy/EconomySettings.h"
#include "game/economy/PlayerMutantsStorage.h"
#include "game/frontend/hud/HudSettings.h"
#include "game/frontend/localization/LocalizationConfig.h"
#include "game/frontend/services/PushNotificationData.h"
#include "game/map/presentation/BattlePalette.h"
#include "game/map/presentation/CellsColorsScheme.h"

namespace cf {

// The content the whole game needs beyond the battle's tables: the interface's settings, the
// colours, the economy's screens, the skins, the texts and the local notifications. A part with problems logs them as
// warnings and keeps what could be read, so the game still starts (the content check is what
// refuses bad content).
//
// Lifetime: read once, before the game is built; the game refers to it, so it must outlive it.
struct GameAssets {
    explicit GameAssets(const std::filesystem::path& contentDir);

    HudSettings Hud;
    CellsColorsScheme Colors = CellsColorsScheme::Default();
    BattlePalette Battle;
    EconomySettings Economy;
    PlayerMutantsStorage Skins;
    LocalizationConfig Texts;
    std::vector<PushNotificationData> Notifications;  // their texts are language keys
};

}  // namespace cf
