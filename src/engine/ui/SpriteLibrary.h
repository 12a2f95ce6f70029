#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace cf {

class Renderer;
class Texture;

// The sprites of the user interface by name: textures added by code (drawn procedurally at
// start-up) and PNG files "<directory>/<name>.png" loaded on first use. A name that can't be
// had is reported once, with the path tried, and gives null from then on, so images fall back
// to their plain shapes and the game goes on. Lives no longer than its renderer.
class SpriteLibrary {
public:
    // An empty `directory` loads no files.
    SpriteLibrary(Renderer& renderer, std::string directory);
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;
    ~SpriteLibrary();

    // Replaces a sprite of the same name; a null texture marks the name as missing.
    void Add(const std::string& name, std::unique_ptr<Texture> texture);
    const Texture* Find(const std::string& name);

private:
    std::unique_ptr<Texture> Load(const std::string& name) const;

    Renderer& _renderer;
    std::string _directory;
    std::unordered_map<std::string, std::unique_ptr<Texture>> _sprites;  // null: missing, reported
};

}  // namespace cf
