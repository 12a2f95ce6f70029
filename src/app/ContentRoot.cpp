/*
 * Picks the folder to read content from: a requested path goes back unchecked, otherwise the first
 * candidate that looks right wins.
 */
#include "app/ContentRoot.h"

#include <system_error>
#include <vector>

namespace cf {

std::filesystem::path ContentRoot(const std::string& requested, const char* argv0) {
    namespace fs = std::filesystem;
    if (!requested.empty()) return fs::path(requested);
    std::error_code error;
    std::vector<fs::path> candidates;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    const fs::path program = error ? fs::absolute(argv0 ? argv0 : "", error) : self;
    // Nearest folder first: /p/build/debug/cellfront tries /p/build/debug/content,
    // /p/build/content, then /p/content. The root is left out, so /content is not tried.
    for (fs::path dir = program.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        candidates.push_back(dir / "content");
    candidates.push_back(fs::current_path(error) / "content");
    // A folder only named "content" (a build folder, say) is not taken for the game's content.
    auto looksLikeContent = [&](const fs::path& dir) {
        return fs::is_directory(dir / "levels", error) && fs::is_directory(dir / "localization", error);
    };
    for (const fs::path& candidate : candidates)
        if (looksLikeContent(candidate)) return candidate;
    // Nothing matched, so this path may not exist.
    return fs::path("content");
}

}  // namespace cf
