/*
 * Reads the camera's field of view, accepting it only when finite and within the inclusive limits,
 * and otherwise returns the built-in setting with the problem added to the caller's list.
 */
#include "app/content/CameraSettingsLoader.h"

#include <cmath>

#include "engine/json/JsonContentReader.h"

namespace cf {

CameraSettings CameraSettingsLoader::Load(const std::filesystem::path& path, std::vector<std::string>& problems) {
    CameraSettings settings;
    auto opened = JsonContentDocument::Open(path, problems);
    if (!opened) return settings;
    JsonContentReader& reader = opened->Reader;
    const nlohmann::json& document = opened->Root;
    reader.CheckKnown(document, JsonPointer(), {"field_of_view"});
    // A separate copy, so a value out of range, such as 120, never reaches the returned settings.
    float fieldOfView = settings.FieldOfView;
    if (!reader.Read(document, "field_of_view", fieldOfView, JsonPointer())) return settings;
    // The message spells the limits out, so it must change along with the constants.
    if (!(std::isfinite(fieldOfView) && fieldOfView >= MIN_FIELD_OF_VIEW && fieldOfView <= MAX_FIELD_OF_VIEW)) {
        reader.Problem(JsonPointer() / "field_of_view", "must be between 20 and 100 degrees");
        return settings;
    }
    settings.FieldOfView = fieldOfView;
    return settings;
}

}  // namespace cf
