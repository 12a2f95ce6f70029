/*
 * Fills the time settings from one JSON document, starting from the defaults and replacing a field
 * only once its value has passed its check.
 */
#include "app/content/TimeSettingsLoader.h"

#include <cmath>

#include "engine/json/JsonContentReader.h"

namespace cf {

GameTimeSettings TimeSettingsLoader::Load(const std::filesystem::path& path, std::vector<std::string>& problems) {
    GameTimeSettings settings;
    auto opened = JsonContentDocument::Open(path, problems);
    // Without a document the caller still gets usable settings, all at their defaults.
    if (!opened) return settings;
    JsonContentReader& reader = opened->Reader;
    const nlohmann::json& document = opened->Root;
    reader.CheckKnown(document, JsonPointer(), {"timeServer", "timeoutSeconds", "refreshTimeRuntime"});
    // Read into a local first, so an address that AddressProblem rejects never reaches the
    // settings.
    std::string url;
    if (reader.Read(document, "timeServer", url, JsonPointer())) {
        if (const std::string problem = GameTimeSettings::AddressProblem(url); problem.empty())
            settings.TimeServerUrl = url;
        else
            reader.Problem(JsonPointer() / "timeServer", problem);
    }
    double timeout = settings.TimeoutSeconds;
    if (reader.Read(document, "timeoutSeconds", timeout, JsonPointer(), false)) {
        // Both ends count: 0.1 and 30 are taken, 0.05 and 31 are reported.
        if (std::isfinite(timeout) && timeout >= 0.1 && timeout <= 30.0)
            settings.TimeoutSeconds = timeout;
        else
            reader.Problem(JsonPointer() / "timeoutSeconds", "must be from 0.1 to 30 seconds");
    }
    reader.Read(document, "refreshTimeRuntime", settings.RefreshTimeRuntime, JsonPointer(), false);
    return settings;
}

}  // namespace cf
