#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/content/CameraSettings.h"

namespace cf {

// Reads content/camera.json (docs/content.md, "Camera"). Every problem is appended as
// "<file>: <JSON pointer>: <what>"; a bad value keeps the built-in one.
class CameraSettingsLoader {
public:
    static constexpr float MIN_FIELD_OF_VIEW = 20.0f;
    static constexpr float MAX_FIELD_OF_VIEW = 100.0f;

    CameraSettingsLoader() = delete;

    static CameraSettings Load(const std::filesystem::path& path, std::vector<std::string>& problems);
};

}  // namespace cf
