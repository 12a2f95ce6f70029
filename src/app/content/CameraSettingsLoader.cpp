#include "app/content/CameraSettingsLoader.h"

#include <cmath>

#include "engine/json/JsonContentReader.h"

namespace cf {

CameraSettings CameraSettingsLoader::Load(const std::filesystem::path& path, std::vector<std::string>& problems) {
    CameraSettings settings;
    JsonLoadResult loaded = JsonFile::Load(path);
    if (!loaded) {
        problems.push_back(loaded.Error);
        return settings;
    }
    JsonContentReader reader(path.string(), problems);
    const nlohmann::json& document = *loaded.Document;
    if (!reader.IsObject(document, JsonPointer())) return settings;
    reader.CheckKnown(document, JsonPointer(), {"field_of_view"});
    float fieldOfView = settings.FieldOfView;
    if (!reader.Read(document, "field_of_view", fieldOfView, JsonPointer())) return settings;
    if (!(std::isfinite(fieldOfView) && fieldOfView >= MIN_FIELD_OF_VIEW && fieldOfView <= MAX_FIELD_OF_VIEW)) {
        reader.Problem(JsonPointer() / "field_of_view", "must be between 20 and 100 degrees");
        return settings;
    }
    settings.FieldOfView = fieldOfView;
    return settings;
}

}  // namespace cf
