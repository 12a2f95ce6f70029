#pragma once

#include "game/flow/states/MainState.h"

namespace cf {

// The skin shop: the camera moves to the shop's stage and the shop opens; when it closes the
// level is rebuilt from scratch (so a chosen skin shows at once), with the same level index.
class ShopState final : public MainState {
protected:
    void OnEnter() override;
};

}  // namespace cf
