/*
 * Reads the level index into a LevelsCatalog: the storages with their level templates, the test
 * index and the rewards. Problems of the index and of the level files it names go into one list,
 * and reading carries on after most of them, so a catalog can come back partly filled and its
 * Problems tell whether it is complete. Level files are loaded through a cache by path, which lets
 * several storages share one template.
 */
#include "game/map/LevelsCatalogLoader.h"

#include <map>
#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "engine/json/JsonContentReader.h"
#include "engine/json/JsonField.h"
#include "engine/json/JsonFile.h"
#include "game/map/LevelTemplateLoader.h"

namespace cf {

namespace {

using nlohmann::json;

// Serves a single Read and writes straight into the catalog it was given, which must outlive it.
class CatalogReader {
public:
    // Level files are looked up relative to the folder of the index, not the working directory.
    CatalogReader(const std::filesystem::path& indexPath, LevelsCatalog& catalog)
        : _folder(indexPath.parent_path()), _name(indexPath.string()), _catalog(catalog) {}

    void Read(const json& document) {
        if (!document.is_object()) return Problem(JsonPointer(), "must be an object");
        int testIndex = -1;
        ReadValue(document, "testIndex", testIndex, JsonPointer() / "testIndex", false);
        std::vector<LevelsStorage> storages = ReadStorages(document);
        _catalog.Distributor = LevelsStorageDistributor(testIndex, std::move(storages));
        _catalog.LevelsData = LevelsDataConfig(ReadRewards(document));
    }

private:
    void Problem(const JsonPointer& at, std::string_view problem) {
        _catalog.Problems.push_back(JsonFile::Problem(_name, at, problem));
    }

    // Null counts as absent. On failure `out` keeps the value the caller put in, because As throws
    // before the assignment; testIndex and the storage name rely on this for their defaults.
    template <class T>
    bool ReadValue(const json& object, std::string_view key, T& out, const JsonPointer& at, bool required = true) {
        const auto member = object.find(key);
        if (member == object.end() || member->is_null()) {
            if (required) Problem(at, "is missing");
            return false;
        }
        try {
            out = JsonField::As<T>(*member, at);
            return true;
        } catch (const JsonValueError& error) {
            // As was given the place of the value, so none is added to its message here.
            _catalog.Problems.push_back(JsonFile::Problem(_name, error.what()));
            return false;
        }
    }

    std::vector<LevelsStorage> ReadStorages(const json& document) {
        std::vector<LevelsStorage> storages;
        const JsonPointer at = JsonPointer() / "storages";
        const auto list = document.find("storages");
        if (list == document.end() || !list->is_array() || list->empty()) {
            Problem(at, "must be a non-empty array of level storages");
            return storages;
        }
        for (std::size_t i = 0; i < list->size(); ++i) storages.push_back(ReadStorage((*list)[i], at / i));
        return storages;
    }

    LevelsStorage ReadStorage(const json& value, const JsonPointer& at) {
        if (!value.is_object()) {
            Problem(at, "must be an object");
            // An empty storage takes the place of the bad entry, so the storages after it keep
            // their positions.
            return {};
        }
        // The fallback name uses the last part of the pointer: /storages/1 becomes "storage 1".
        std::string name = fmt::format("storage {}", at.back());
        ReadValue(value, "name", name, at / "name", false);
        std::vector<std::string> files;
        ReadValue(value, "levels", files, at / "levels");
        if (files.empty()) Problem(at / "levels", "must name at least one level file");
        std::vector<std::shared_ptr<const LevelTemplate>> levels;
        // A level that fails to load is left out, so the storage may hold fewer levels than the
        // index names; the reason is already in Problems.
        for (std::size_t i = 0; i < files.size(); ++i)
            if (auto level = LoadLevel(files[i], at / "levels" / i)) levels.push_back(std::move(level));
        return LevelsStorage(std::move(name), std::move(levels));
    }

    std::shared_ptr<const LevelTemplate> LoadLevel(const std::string& file, const JsonPointer& at) {
        const std::filesystem::path path = _folder / file;
        std::error_code error;
        // A folder gets a message of its own. The error_code overload keeps is_directory from
        // throwing; a path that does not exist yields false and goes on to the loader, which
        // reports it.
        if (std::filesystem::is_directory(path, error)) {
            Problem(at, fmt::format("\"{}\" names the folder {}, not a level file", file, path.string()));
            return nullptr;
        }
        // Paths are compared as written, without normalising: "a.json" and "./a.json" are two
        // entries and are loaded twice.
        const auto known = _loaded.find(path);
        if (known != _loaded.end()) return known->second;
        LevelTemplateLoad load = LevelTemplateLoader::Load(path);
        for (std::string& problem : load.Problems) _catalog.Problems.push_back(std::move(problem));
        // Failures are remembered too, as null, so a bad file named by two storages is read once
        // and its problems are listed once.
        _loaded.emplace(path, load.Template);
        if (load.Template) _catalog.Templates.push_back(load.Template);
        return load.Template;
    }

    std::vector<LevelData> ReadRewards(const json& document) {
        const JsonPointer at = JsonPointer() / "rewards";
        std::vector<std::int32_t> rewards;
        ReadValue(document, "rewards", rewards, at);
        if (rewards.empty()) Problem(at, "must list the reward of at least one level");
        std::vector<LevelData> data;
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            if (rewards[i] < 0) Problem(at / i, "must be 0 or more");
            // A negative reward is still added after being reported, which keeps each later reward
            // at its own index.
            data.push_back(LevelData{rewards[i]});
        }
        return data;
    }

    std::filesystem::path _folder;
    std::string _name;
    LevelsCatalog& _catalog;
    std::map<std::filesystem::path, std::shared_ptr<const LevelTemplate>> _loaded;
};

}  // namespace

LevelsCatalog LevelsCatalogLoader::Load(const std::filesystem::path& indexPath) {
    LevelsCatalog catalog;
    auto opened = JsonContentDocument::Open(indexPath, catalog.Problems);
    // When the index can't be opened, the catalog goes back with default contents and no level
    // file is touched.
    if (!opened) return catalog;
    CatalogReader(indexPath, catalog).Read(opened->Root);
    return catalog;
}

}  // namespace cf
