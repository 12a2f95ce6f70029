/*
 * Reads the interface, economy, skin, text, notification and colour content from one folder into a
 * single struct. Each loader's result passes through a helper that logs its problems, and then
 * only the needed part is kept. The notifications are loaded with the texts, so the texts must be
 * declared before them.
 */
#include "app/game/GameAssets.h"

#include <string>
#include <vector>

#include "app/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "game/economy/EconomyContent.h"
#include "game/economy/PlayerMutantsStorageLoader.h"
#include "game/frontend/hud/HudContent.h"
#include "game/frontend/localization/LocalizationContent.h"
#include "game/frontend/services/PushNotificationsContent.h"
#include "game/map/presentation/ColorsContentLoader.h"

namespace cf {
namespace {

template <typename Load>
Load Reported(Load load) {
    for (const std::string& problem : load.Problems) Log::Warning(problem);
    return load;
}

}  // namespace

GameAssets::GameAssets(const std::filesystem::path& contentDir)
    : Hud(Reported(HudContent::Load(contentDir)).Settings),
      Economy(Reported(EconomyContent::Load(contentDir)).Settings),
      Skins(Reported(PlayerMutantsStorageLoader::Load(contentDir / ContentFiles::SKINS)).Skins),
      Texts(Reported(LocalizationContent::Load(contentDir)).Config),
      Notifications(Reported(PushNotificationsContent::Load(contentDir, Texts)).Notifications) {
    // One load yields both the scheme and the palette, so they are assigned here instead of in the
    // initialiser list.
    ColorsContentLoad colors = Reported(ColorsContentLoader::Load(contentDir / ContentFiles::COLORS));
    Colors = colors.Content.Scheme;
    Battle = colors.Content.Palette;
}

}  // namespace cf
