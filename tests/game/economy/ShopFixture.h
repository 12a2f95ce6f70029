/*
 * Supplies the world that the shop tests run in: stored progress, services, the built shop window
 * and a manager tied to a preview stage. A test calls Open, which stores the level index,
 * activates the shop and runs a frame, and then finds cells by skin id. Members are initialised in
 * declaration order, and later ones take references to earlier ones, so moving a declaration can
 * hand out an object that is not built yet.
 */
#pragma once

#include <vector>

#include "game/analytics/LevelAnalytic.h"
#include "game/economy/PlayerSkinData.h"
#include "game/economy/ShopBuilder.h"
#include "game/economy/ShopCellUI.h"
#include "game/economy/ShopManager.h"
#include "game/economy/ShopSkinUnit.h"
#include "game/economy/ShopWindowUI.h"
#include "game/economy/SkinCellData.h"
#include "game/economy/SkinWindowFixture.h"
#include "game/flow/GameStorage.h"
#include "game/units/BattleEvents.h"
#include "game/units/BattleServices.h"
#include "game/units/IBattleFeedback.h"
#include "game/units/presentation/StacksConfig.h"
#include "publisher/PublisherServices.h"

namespace cf::testing {

// The shop over the shipped skins: its window on the canvas, its stage with the preview, the
// manager, and videos the test finishes. The stored level index is set before it opens.
class ShopWorld : public SkinWindowWorld {
public:
    explicit ShopWorld(Language language = Language::English);

    // Passed to ShopSkinUnit by the constructor; the preview test advances by the same value to
    // meet one look per step.
    static constexpr float PREVIEW_SECONDS = 1.5f;

    // Opens the shop on the stored level index `levelIndex`.
    void Open(int levelIndex) {
        storage.LevelIndex.SetValue(levelIndex);
        shop.Activate();
        Frame();
    }
    std::vector<int> CellIds() const {
        std::vector<int> ids;
        for (const ShopCellUI* cell : shopWindow.Cells()) ids.push_back(cell->Data()->SkinData().ID());
        return ids;
    }
    // An unknown id records a test failure and yields the first cell, so the test runs on; there
    // must be at least one cell.
    ShopCellUI& CellOf(int id) const {
        for (ShopCellUI* cell : shopWindow.Cells())
            if (cell->Data()->SkinData().ID() == id) return *cell;
        ADD_FAILURE() << "no cell of skin " << id;
        return *shopWindow.Cells().front();
    }
    // Gives -1 when nothing is selected.
    int SelectedId() const { return shop.Selected().Value() ? shop.Selected().Value()->SkinData().ID() : -1; }

    PublisherServices publisher{PublisherSettings{.Ads = AdsMode::None, .ContentDir = ContentDir().string()},
                                PlatformHooks{}};
    LevelAnalytic analytic{publisher.Hub(), storage, time};
    NullBattleFeedback feedback;
    BattleEvents battleEvents;
    BattleServices battleServices{time, scheduler, updates, tweens, feedback, battleEvents};
    std::vector<MutantViewData> looks = StacksConfig::DefaultTemplate(TeamID::Player).Data;
    ShopWindowUI& shopWindow = ShopBuilder::BuildWindow(
        canvasObject, HudDependencies{services, settings, storage, colors, core, ads, nullptr}, battle);
    // Must stay before camera, because the constructor passes its address when it creates the
    // camera object.
    SceneObject& stage;
    SceneObject& camera;
    ShopManager shop{storage, distributor, analytic};
};

}  // namespace cf::testing
