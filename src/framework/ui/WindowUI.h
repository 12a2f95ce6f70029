#pragma once

#include "framework/ui/BaseElementUI.h"

namespace cf {

// An element that is a window of its own (a settings panel, a dialog).
class WindowUI : public BaseElementUI {};

}  // namespace cf
