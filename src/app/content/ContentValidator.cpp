/*
 * Gathers the problems of the game's content files into one list and prints it. The game data is
 * either loaded here or passed in already loaded; the remaining parts are then loaded just for
 * their problems, in a fixed order that is also the order of the report. Most loaders return their
 * own list, which is moved onto the end, while the publisher loader appends directly. One check
 * spans two files: the no-ads product must be among the publisher's products.
 */
#include "app/content/ContentValidator.h"

#include <algorithm>
#include <ostream>
#include <system_error>

#include <fmt/format.h>

#include "app/content/ContentFiles.h"
#include "app/content/GameContentLoader.h"
#include "game/economy/EconomyContent.h"
#include "game/economy/SkinsContent.h"
#include "game/frontend/hud/HudContent.h"
#include "game/frontend/localization/LocalizationContent.h"
#include "game/frontend/services/PushNotificationsContent.h"
#include "game/map/presentation/ColorsContentLoader.h"
#include "game/units/presentation/StacksConfigLoader.h"
#include "publisher/local/PublisherContent.h"

namespace cf {

namespace {

// The error_code overload reports failure through its argument instead of throwing, so a missing
// or unreadable path simply gives false.
bool IsFolder(const std::filesystem::path& contentDir) {
    std::error_code error;
    return std::filesystem::is_directory(contentDir, error);
}

std::vector<std::string> NotAFolder(const std::filesystem::path& contentDir) {
    return {contentDir.string() + ": is not a content folder (no such directory)"};
}

}  // namespace

std::vector<std::string> ContentValidator::Validate(const std::filesystem::path& contentDir) {
    // Tested before loading, so a mistyped folder gives one clear line instead of a problem from
    // each loader.
    if (!IsFolder(contentDir)) return NotAFolder(contentDir);
    return Validate(contentDir, GameContentLoader::Load(contentDir));
}

std::vector<std::string> ContentValidator::Validate(const std::filesystem::path& contentDir,
                                                    const GameContentLoad& loaded) {
    // Repeated here because callers can come straight to this overload with a load of their own.
    if (!IsFolder(contentDir)) return NotAFolder(contentDir);
    std::vector<std::string> problems = loaded.Problems;
    // Kept in a variable because the push notification check at the end needs its Config.
    const LocalizationContentLoad texts = LocalizationContent::Load(contentDir);
    for (std::string& problem : LocalizationContent::Validate(texts)) problems.push_back(std::move(problem));
    const PublisherContent publisher = PublisherContent::Load((contentDir / ContentFiles::PUBLISHER).string(), problems);
    // The loop's range binds to a member of the returned object, which keeps that temporary alive
    // until the loop ends.
    for (std::string& problem : ColorsContentLoader::Load(contentDir / ContentFiles::COLORS).Problems)
        problems.push_back(std::move(problem));
    for (std::string& problem : StacksConfigLoader::Load(contentDir / ContentFiles::STACKS).Problems)
        problems.push_back(std::move(problem));
    for (std::string& problem : SkinsContent::Load(contentDir / ContentFiles::SKINS).Problems)
        problems.push_back(std::move(problem));
    for (std::string& problem : HudContent::Load(contentDir).Problems) problems.push_back(std::move(problem));
    EconomyContentLoad economy = EconomyContent::Load(contentDir);
    for (std::string& problem : economy.Problems) problems.push_back(std::move(problem));
    // The no-ads offer asks the store for its product, which the store must sell (checked once
    // both files were read whole).
    const bool bothRead = economy.Problems.empty() && !publisher.Products.empty();
    const std::string& product = economy.Settings.NoAds.Product.ProductID();
    const bool sold = std::any_of(publisher.Products.begin(), publisher.Products.end(),
                                  [&product](const StoreProductInfo& info) { return info.Id == product; });
    if (bothRead && !sold)
        problems.push_back(fmt::format("{}: /noAds/androidProductId: \"{}\" is not a product of {}",
                                       EconomyContent::FILE_NAME, product, ContentFiles::PUBLISHER));
    for (std::string& problem : PushNotificationsContent::Load(contentDir, texts.Config).Problems)
        problems.push_back(std::move(problem));
    return problems;
}

// Loads the game data afresh; a caller that already holds a GameContentLoad can take its Warnings
// from there.
std::vector<std::string> ContentValidator::Warnings(const std::filesystem::path& contentDir) {
    return GameContentLoader::Load(contentDir).Warnings;
}

void ContentValidator::WriteReport(std::ostream& out, const std::filesystem::path& contentDir,
                                   const std::vector<std::string>& problems, const std::vector<std::string>& warnings) {
    for (const std::string& problem : problems) out << problem << '\n';
    for (const std::string& warning : warnings) out << "warning: " << warning << '\n';
    // The summary counts problems alone, so content with two warnings and nothing else still ends
    // in "no problems".
    if (problems.empty())
        out << "Content in " << contentDir.string() << ": no problems\n";
    else
        out << "Content in " << contentDir.string() << ": " << problems.size()
            << (problems.size() == 1 ? " problem\n" : " problems\n");
}

}  // namespace cf
