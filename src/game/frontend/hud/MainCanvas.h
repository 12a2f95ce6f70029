#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace cf {

class MenuBarUI;
class TapToStartUI;
class UnitsBalanceBarUI;

// The canvas's references to the interface elements that the game's states show and hide, on
// the canvas object. It holds the pieces built so far, in the order of the full set; the
// screens still to come join it as they are made. Set by the builder; null until then.
class MainCanvas : public Component {
public:
    TapToStartUI* TapToStart = nullptr;
    UnitsBalanceBarUI* BalanceBar = nullptr;
    MenuBarUI* MenuButton = nullptr;

    // Filled by the builder of its canvas; not copied with templates.
    std::unique_ptr<Component> Clone() const override { return nullptr; }
};

}  // namespace cf
