/*
 * Looks sprites up in a map and, on a miss, tries the disk once and stores the outcome under the
 * name. Failures are stored as null, which is what keeps a missing sprite from being searched for
 * and logged again on later calls.
 */
#include "engine/ui/SpriteLibrary.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"

namespace cf {

SpriteLibrary::SpriteLibrary(Renderer& renderer, std::string directory)
    : _renderer(renderer), _directory(std::move(directory)) {}

// Defined here because destroying the map needs the complete Texture type, which the header only
// declares.
SpriteLibrary::~SpriteLibrary() = default;

// Replacing a sprite destroys the old texture, so pointers that Find returned for this name become
// invalid.
void SpriteLibrary::Add(const std::string& name, std::unique_ptr<Texture> texture) {
    _sprites[name] = std::move(texture);
}

const Texture* SpriteLibrary::Find(const std::string& name) {
    auto found = _sprites.find(name);
    if (found == _sprites.end()) found = _sprites.emplace(name, Load(name)).first;
    return found->second.get();
}

std::unique_ptr<Texture> SpriteLibrary::Load(const std::string& name) const {
    if (_directory.empty()) {
        Log::Warningf("UI sprite '{}' is not known; drawn as a plain shape", name);
        return nullptr;
    }
    const std::string path = (std::filesystem::path(_directory) / (name + ".png")).string();
    // The error code overload reports file system errors as "not a file" instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Warningf("UI sprite '{}' not found at {}; drawn as a plain shape", name, path);
        return nullptr;
    }
    auto texture = _renderer.LoadTexture(path);
    if (!texture) Log::Warningf("UI sprite '{}' could not be read from {}; drawn as a plain shape", name, path);
    return texture;
}

}  // namespace cf
