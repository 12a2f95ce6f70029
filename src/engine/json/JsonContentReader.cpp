/*
 * Opens an authored JSON document from a file or from text. Both routes pass their load result to
 * FromResult, which pairs the root with a reader or reports why there is none.
 */
#include "engine/json/JsonContentReader.h"

#include <utility>

namespace cf {

namespace {

std::optional<JsonContentDocument> FromResult(JsonLoadResult loaded, std::string_view name,
                                              std::vector<std::string>& problems) {
    if (!loaded) {
        problems.push_back(std::move(loaded.Error));
        return std::nullopt;
    }
    JsonContentReader reader(name, problems);
    // IsObject reports the problem itself, against the empty pointer that names the root.
    if (!reader.IsObject(*loaded.Document, JsonPointer())) return std::nullopt;
    // The moved reader still refers to the caller's problem list.
    return JsonContentDocument{std::move(*loaded.Document), std::move(reader)};
}

}  // namespace

std::optional<JsonContentDocument> JsonContentDocument::Open(const std::filesystem::path& path,
                                                             std::vector<std::string>& problems) {
    return FromResult(JsonFile::Load(path), path.string(), problems);
}

std::optional<JsonContentDocument> JsonContentDocument::Parse(std::string_view text, std::string_view name,
                                                              std::vector<std::string>& problems) {
    return FromResult(JsonFile::Parse(text, name), name, problems);
}

}  // namespace cf
