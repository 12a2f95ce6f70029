#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/content/GameContent.h"

namespace cf {

// The whole content check, of every file the game reads: the game's data (GameContentLoader),
// the localization tables, the publisher settings, the battle's colours and stack looks, the
// skins, the heads-up display and the economy. Run by `cellfront --validate-content [DIR]` and
// before every start of the game, which refuses to run on content with problems.
class ContentValidator {
public:
    ContentValidator() = delete;

    // Every problem found in the content folder, each naming its file and field; empty when the
    // content is sound.
    static std::vector<std::string> Validate(const std::filesystem::path& contentDir);
    // The same, with the game's data as already loaded from the folder: a start of the game
    // checks the very load it then plays on rather than reading the files twice.
    static std::vector<std::string> Validate(const std::filesystem::path& contentDir, const GameContentLoad& loaded);

    // What is allowed but most likely a slip (GameContentLoad::Warnings); it doesn't stop a game.
    static std::vector<std::string> Warnings(const std::filesystem::path& contentDir);

    // One line per problem, then one per warning ("warning: ..."), then a summary line naming
    // the folder.
    static void WriteReport(std::ostream& out, const std::filesystem::path& contentDir,
                            const std::vector<std::string>& problems, const std::vector<std::string>& warnings = {});
};

}  // namespace cf
