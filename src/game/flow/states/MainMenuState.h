#pragma once

#include <glm/vec3.hpp>

#include "game/flow/states/MainState.h"

namespace cf {

class Level;

// The main menu before a level: skipped straight to play while the stored level index is
// below the remote UPGRADE_START; otherwise the menu (tap-to-start prompt, upgrade bar, shop
// button, corner menu) with the camera drawn back. A tap on the map (a press and release that
// did not begin over the interface) starts the level once the camera has moved back; the shop
// button opens the shop.
class MainMenuState final : public MainState {
public:
    // In the camera's own axes: the view drawn back when the level can't be framed (no level or
    // no interface to frame it between).
    static constexpr glm::vec3 CAMERA_OFFSET{0.0f, -4.0f, -9.0f};
    static constexpr float CAMERA_RETURN_SECONDS = 1.0f;            // game time, out-cubic

protected:
    void OnEnter() override;

private:
    void SkipMenu(int levelIndex);
    void ShowMenu(int levelIndex);
    void DrawCameraBack();
    void WatchStartPowerUpgrades(Level& level);
    void WaitForShop();
    void WaitForTap(int levelIndex);
    void StartLevel(int levelIndex);
    void LeaveForPlay(int levelIndex, bool menuShown);
    void HideMenu(bool menuShown);

    bool _canStart = false;  // the last press did not begin over the interface
};

}  // namespace cf
