/*
 * Brings the game from its saved state to its first level in a single pass with no waiting of its
 * own. The storage is loaded first, since later steps are handed members of it, and the move to
 * LoadLevelState comes after all the set-up.
 */
#include "game/flow/states/InitState.h"

#include "engine/core/Log.h"
#include "framework/ui/Audio.h"
#include "framework/ui/Vibrator.h"
#include "game/ads/CommonChannelSetting.h"
#include "game/ads/IAPRestorer.h"
#include "game/ads/PellAds.h"
#include "game/ai/LevelEnemyCustomer.h"
#include "game/economy/PlayerSkinDistributor.h"
#include "game/flow/GameStorage.h"
#include "game/flow/states/GameQualityBootstrap.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/frontend/localization/LocalizationService.h"
#include "game/units/presentation/UnitsBalanceBarUI.h"

namespace cf {

void InitState::OnEnter() {
    GameContext& context = Context();
    context.Storage.Load(context.Prefs);
    // A purchase the store remembers comes back even after the saved game was wiped.
    if (context.IAPRestorer) context.IAPRestorer->Init();
    // Optional in the context, like the restorer: null skips the step.
    if (context.CommonChannel) context.CommonChannel->Start();
    context.GameQuality.Init();
    if (LocalizationService* localization = LocalizationService::Instance())
        localization->Init();
    else
        Log::Error("InitState: there is no localization service; texts show their keys' fallback");
    context.Ads.Init(context.Storage.NoAds);
    context.LevelEnemyCustomer.Init();
    context.PlayerSkin.Init();
    context.Canvas.BalanceBar->Init();
    Vibrator::Instance().Bind(context.Storage.Vibro);
    Audio::Instance().Bind(context.Storage.Sound);
    // Stays last: LoadLevelState calls SetupFor on the balance bar, which has had its Init by now.
    Machine().ToNext<LoadLevelState>();
}

}  // namespace cf
