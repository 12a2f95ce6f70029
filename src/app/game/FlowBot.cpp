/*
 * Plays through the whole game by itself, touching the screen with one simulated finger. Each
 * update calls Look, which picks by the state's name: in a level the given player bot thinks, with
 * a bonus on offer taken first, and elsewhere windows, shop and menu are handled at a slower pace.
 * Nearly all button presses go through Tap, which refuses a button that can't be pressed. Helpers
 * that return bool tell the caller whether the turn is used up, and the next choice is tried only
 * when it is not.
 */
#include "app/game/FlowBot.h"

#include "app/battle/BotBoard.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "framework/camera/Camera.h"
#include "game/ads/IntersitialMessageUI.h"
#include "game/economy/OfflineEarningWindowUI.h"
#include "game/economy/RestartMenuUI.h"
#include "game/economy/PlayerSkinData.h"
#include "game/economy/ShopButtonUI.h"
#include "game/economy/ShopCellUI.h"
#include "game/economy/ShopManager.h"
#include "game/economy/ShopWindowUI.h"
#include "game/economy/SkinCellData.h"
#include "game/economy/SkinWindowUI.h"
#include "game/economy/UpgradeBarUI.h"
#include "game/economy/UpgradeCardUI.h"
#include "game/economy/WinscreenUI.h"
#include "game/flow/GameStorage.h"
#include "game/flow/states/GameServices.h"
#include "game/bonuses/BaseBonusView.h"
#include "game/bonuses/BonusKinds.h"
#include "game/bonuses/LevelBonuses.h"
#include "game/bonuses/ui/LevelTraitWindowUI.h"
#include "game/frontend/hud/AdOverlayUI.h"
#include "game/frontend/hud/TapToStartUI.h"
#include "game/frontend/services/NetworkReachabilityWindowUI.h"
#include "game/map/Level.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/UpgradeStatLevelsConfig.h"

namespace cf {
namespace {

glm::vec2 Centre(const SDL_FRect& bounds) { return {bounds.x + bounds.w * 0.5f, bounds.y + bounds.h * 0.5f}; }

}  // namespace

FlowBot::FlowBot(Runtime& runtime, GameServices& game, std::unique_ptr<IPlayerBot> player, bool buysUpgrades)
    : _runtime(runtime),
      _game(game),
      _player(std::move(player)),
      _buysUpgrades(buysUpgrades),
      _finger(runtime.GetPlatform().Events()) {
    _update = runtime.Updates().Add([this](const Time&) { Look(); });
}

void FlowBot::Look() {
    // Runs on every call, ahead of the early returns, so the finger keeps being updated while the
    // bot makes no new choice.
    _finger.Update();
    if (_finger.IsBusy() || !_game.Machine()) return;
    const std::string state = _game.Machine()->CurrentStateName();
    const AdOverlayUI* advert = _game.HeadsUpDisplay().AdOverlay;
    const bool advertShowing = advert && advert->IsShowing();
    const IntersitialMessageUI* message = _game.IntersitialDispatcher().IntersitialMessage();
    const bool messageShowing = message && message->IsShown();
    // In play the bot looks at every update. An advert or message on top sends it down the slower
    // path instead, where TapWindowButton deals with it.
    if (state == "GameState" && !advertShowing && !messageShowing) {
        Play();
        return;
    }
    // Unscaled time, so the bot goes on pressing buttons when game time is slowed or stopped.
    const double now = _runtime.GetTime().UnscaledTime();
    if (now < _nextLook) return;
    _nextLook = now + LOOK_INTERVAL;
    if (TapWindowButton()) return;
    if (state == "ShopState") Shop();
    // Tapping the map is the last resort, used only when the menu had nothing left to press.
    if (state == "MainMenuState" && _game.Context().Canvas.TapToStart->Owner().ActiveSelf() && !UseMenu()) TapMap();
}

// The menu's hint takes the first touch; then the upgrades, then now and then the shop.
bool FlowBot::UseMenu() {
    const CanvasScreens& screens = _game.Context().Canvas;
    UpgradeBarUI& bar = *screens.UpgradeBar;
    // While the hint runs, the turn counts as used even if its blocker has no rectangle to tap, so
    // nothing behind it is tried.
    if (bar.TutorRunning()) {
        if (const UiRect* blocker = bar.Blocker().GetComponent<UiRect>()) _finger.Play({Centre(blocker->ScreenBounds())});
        return true;
    }
    if (_buysUpgrades && BuyUpgrade()) return true;
    const int levelIndex = _game.Storage().LevelIndex.Value();
    // If SHOP_EVERY were 3, levels 0, 3 and 6 would bring a visit. The remembered index keeps it
    // to one per level, or the bot would re-enter the shop each time it came back to the menu.
    if (levelIndex % SHOP_EVERY != 0 || _shopVisitedAt == levelIndex) return false;
    // Noted before the tap, so a shop button that can't be pressed is not tried again on this
    // level.
    _shopVisitedAt = levelIndex;
    _shopStep = 0;
    return Tap(screens.ShopButton->Button());
}

bool FlowBot::BuyUpgrade() {
    const int coins = _game.Storage().Coins.Value();
    const UpgradeCardUI* cheapest = nullptr;
    int cheapestCost = 0;
    for (const UpgradeCardUI* card : _game.Context().Canvas.UpgradeBar->Cards()) {
        const UpgradeStatLevelsConfig& table = *card->Config().LevelsConfig;
        // An upgrade without a stored level counts as level 0.
        int level = 0;
        _game.Storage().UpgradeLevels.TryGetValue(card->Config().Type, level);
        // The last row has no next level to buy: in a table of 5 rows, level 4 is the top.
        if (level >= table.Count() - 1) continue;
        const int cost = table.GetData(level).Cost;
        // A price equal to the coins is affordable, and of equal prices the earlier card wins.
        // With 100 coins and prices of 120, 80 and 80, the second card is bought.
        if (cost > coins || (cheapest && cost >= cheapestCost)) continue;
        cheapest = card;
        cheapestCost = cost;
    }
    return cheapest && Tap(cheapest->Button());
}

// One visit: the first skin open to have (a video gets it when the button comes), then the
// newest skin owned, then back.
void FlowBot::Shop() {
    ShopManager& shop = _game.Shop();
    ShopWindowUI* window = shop.Window();
    // Stands before the step counter, so looks made while the window is still opening use up no
    // step.
    if (!window || !window->IsOpen()) return;
    const std::vector<ShopCellUI*>& cells = window->Cells();
    // Gives the first cell with data that matches, or null.
    auto cellOf = [&](auto wanted) -> ShopCellUI* {
        ShopCellUI* found = nullptr;
        for (ShopCellUI* cell : cells)
            if (cell->Data() && wanted(*cell->Data())) found = found ? found : cell;
        return found;
    };
    // The step moves on whether or not its tap was possible, so a visit can't get stuck on one of
    // them.
    switch (_shopStep++) {
        case 0:
            if (ShopCellUI* open = cellOf([](const SkinCellData& d) { return d.CanOpen() && !d.InCollection().Value(); }))
                Tap(open->Button());
            return;
        case 1:
            if (window->EquipButton().Interactable()) Tap(window->EquipButton());
            return;
        case 2: {
            ShopCellUI* newest = nullptr;
            const std::vector<int>& owned = _game.Storage().Skins.List();
            // Goes from the back of the owned list, where the latest entry is. With skins 0, 3, 5
            // it looks for 5 first, and for 3 only if no cell shows 5.
            for (auto id = owned.rbegin(); id != owned.rend() && !newest; ++id)
                newest = cellOf([&](const SkinCellData& d) { return d.SkinData().ID() == *id; });
            if (newest) Tap(newest->Button());
            return;
        }
        default:
            // Repeated at each further look until the game leaves the shop state.
            Tap(window->BackButton());
    }
}

// The topmost window first: an advert covers everything, the menus cover the level.
bool FlowBot::TapWindowButton() {
    if (const AdOverlayUI* advert = _game.HeadsUpDisplay().AdOverlay; advert && advert->IsShowing()) {
        // The close button is left alone until the countdown has run out, but the advert still
        // uses up the turn, so nothing under it is tapped.
        if (advert->Remaining() <= 0.0f) Tap(advert->CloseButton());
        return true;
    }
    if (const IntersitialMessageUI* message = _game.IntersitialDispatcher().IntersitialMessage();
        message && message->IsShown()) {
        Tap(message->Button());
        return true;
    }
    const CanvasScreens& screens = _game.Context().Canvas;
    // From here on a window whose button can't be pressed yet returns false, and Look goes on to
    // the state's own actions.
    if (screens.RestartMenu->IsOpen()) return Tap(screens.RestartMenu->RestartButton());
    if (screens.SkinWindow->IsShown())
        return Tap(screens.SkinWindow->RewardButton()) || Tap(screens.SkinWindow->DefaultButton());
    if (screens.Winscreen->IsShown()) return Tap(screens.Winscreen->DefaultButton());
    if (screens.OfflineEarning->IsOpen()) return Tap(screens.OfflineEarning->ContinueButton());
    if (screens.NetworkReachability->IsShown()) return Tap(screens.NetworkReachability->TryAgainButton());
    return false;
}

// Somewhere on the map that no interface element covers: beside one of the cells.
void FlowBot::TapMap() {
    const Level* level = _game.LevelBuilder().CurrentLevel();
    if (!level) return;
    const Camera& camera = _game.MainCamera();
    // The first cell whose screen point is free gets the tap. If all are covered, nothing is
    // tapped and a later look tries again.
    for (const MapCell* cell : level->CellContainer().Cells()) {
        const glm::vec3 screen = camera.WorldToScreenPoint(MapCellReads::Position(*cell));
        const glm::vec2 point(screen.x, screen.y);
        if (_game.GameCanvas().IsPointerOverUI(point)) continue;
        _finger.Play({point});
        return;
    }
}

void FlowBot::Play() {
    Level* level = _game.LevelBuilder().CurrentLevel();
    if (!level) return;
    // A tap on a bonus occupies the finger, so the player bot does not think in the same update.
    if (TakeBonus()) return;
    BotBoard board{*level, _game.Selector().PathRaycaster(), _game.MainCamera(), _runtime.GetTime(), _finger};
    _player->Think(board);
}

// A bonus on offer is taken once, when its video is ready: its cell is tapped, or the window's
// button for a bonus that lies on no cell.
bool FlowBot::TakeBonus() {
    const LevelBonuses* bonuses = _game.Bonuses().CurrentBonuses();
    BaseBonusView* bonus = bonuses ? bonuses->CurrentBonus() : nullptr;
    // The bonus tried last is skipped, so one that stays on offer after the tap does not keep the
    // bot from playing.
    if (!bonus || !bonus->IsActive().Value() || _bonusTried.Get() == bonus || !VideoReadyFor(bonus->Type())) return false;
    bool tapped = false;
    if (const MapCell* cell = bonus->Cell()) {
        const glm::vec3 screen = _game.MainCamera().WorldToScreenPoint(MapCellReads::Position(*cell));
        tapped = _finger.Play({glm::vec2(screen.x, screen.y)});
    } else {
        tapped = TapBonusWindow();
    }
    // Remembered only when the finger took the tap, so a refused one is tried again at the next
    // update. The handle is bound to the lifetime of the bonus's owner, because the bonus may go
    // before the bot does.
    if (tapped) _bonusTried = Handle<BaseBonusView>(bonus, bonus->Owner().GetLifetime());
    return tapped;
}

bool FlowBot::TapBonusWindow() {
    const LevelTraitWindowUI& window = _game.BonusWindow();
    return window.IsButtonPressable() && Tap(window.Parts().TraitButton);
}

// True means the finger accepted the gesture, not that the button has reacted. A button that is
// hidden, disabled through a parent or without a rectangle gives false and leaves the finger free.
bool FlowBot::Tap(const UiButton& button) {
    if (!button.Owner().ActiveInHierarchy() || !button.IsInteractableInHierarchy()) return false;
    const UiRect* rect = button.Owner().GetComponent<UiRect>();
    if (!rect) return false;
    return _finger.Play({Centre(rect->ScreenBounds())});
}

}  // namespace cf
