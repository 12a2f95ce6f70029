#pragma once

#include "engine/ui/UiButton.h"
#include "game/ads/ZLAdsManager.h"
#include "game/economy/PlayerMutantsStorage.h"
#include "game/economy/PlayerMutantsStorageLoader.h"
#include "game/economy/PlayerSkinDistributor.h"
#include "game/economy/SkinWindowBuilder.h"
#include "game/economy/SkinWindowUI.h"
#include "game/economy/EconomyFixture.h"
#include "game/map/presentation/BattlePalette.h"

namespace cf::testing {

// The interface world with the shipped skins, the skin distributor, an installed advert facade
// over videos the test finishes, and the reward skin window built on the canvas.
class SkinWindowWorld : public HudWorld {
public:
    explicit SkinWindowWorld(Language language = Language::English) : HudWorld(language) { distributor.Init(); }

    const PlayerSkinData& Skin(int id) const { return *skins.GetData(id); }
    const UiRect& RectOf(const UiButton& button) const { return UiRect::On(button.Owner()); }

    FakeAdManager adverts;
    SilentStatistics statistics;
    ZLAdsManager facade{{adverts, core, statistics, time, storage, {}}};
    PlayerMutantsStorage skins{PlayerMutantsStorageLoader::Load(ContentDir() / "skins.json").Skins};
    PlayerSkinDistributor distributor{skins, storage};
    BattlePalette battle;
    SkinWindowUI& window = SkinWindowBuilder::Build(
        canvasObject, HudDependencies{services, settings, storage, colors, core, ads, nullptr}, battle);
};

}  // namespace cf::testing
