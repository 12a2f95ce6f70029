#pragma once

#include <glm/vec3.hpp>

#include "engine/platform/InputState.h"

namespace cf {

// One pointer's state in the current frame, as the game's input streams carry it.
class IDeviceInputData {
public:
    virtual ~IDeviceInputData() = default;
    virtual bool PointerOverUI() const = 0;   // the pointer is over a user-interface element
    virtual TouchPhase Phase() const = 0;
    virtual glm::vec3 Position() const = 0;   // window pixels; the third component is 0
    virtual glm::vec3 Delta() const = 0;      // pixels moved since the previous frame
};

class IDeviceInputProcess {
public:
    virtual ~IDeviceInputProcess() = default;
    // True when there is a pointer event this frame; the data above then describe it.
    virtual bool ProcessTouch() = 0;
};

class IDeviceInput : public IDeviceInputData, public IDeviceInputProcess {};

}  // namespace cf
