#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>

namespace cf {

// The simulated store's record of the products bought on this device: a small JSON file of its
// own, {"purchases": ["<product id>", ...]}, kept beside the saved game and apart from it.
class StorePurchasesFile {
public:
    static constexpr std::size_t MAX_BYTES = 64 * 1024;  // far more than a list of ids needs
    static constexpr std::size_t MAX_PURCHASES = 256;

    explicit StorePurchasesFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }

    // The ids recorded; none when there is no file yet. A file that is proven damaged (not JSON,
    // not the record's shape, too big) sets `problem`, is moved aside to "<path>.damaged" so the
    // next write keeps it for a look, and holds none. A file that can't be read sets `problem`
    // and is left alone.
    std::set<std::string> Read(std::string& problem) const;
    // Replaces the record with `ids`: written to a temporary file beside it, flushed to the disk,
    // then renamed over it, so that a crash leaves the old record or the new one, never half of
    // one. False, with `problem` set, when it could not be written; the old record then stays.
    bool Write(const std::set<std::string>& ids, std::string& problem) const;

private:
    void MoveAside(std::string& problem) const;

    std::filesystem::path _path;
};

}  // namespace cf
