/*
 * Turns the skins read by SkinsContent into the game's skin data. Load, Parse and FromJson differ
 * only in where the content comes from; each passes its result through Built, which calls Build
 * for every skin and carries the reading's problems along.
 */
#include "game/economy/PlayerMutantsStorageLoader.h"

#include <memory>
#include <utility>

#include "game/economy/SkinLockers.h"
#include "game/economy/SkinsContent.h"

namespace cf {

namespace {

PlayerMutantsStorageLoad Built(SkinsContentLoad read) {
    PlayerMutantsStorageLoad result;
    result.Problems = std::move(read.Problems);
    result.Skins.reserve(read.Skins.size());
    for (const SkinContent& skin : read.Skins) result.Skins.push_back(PlayerMutantsStorageLoader::Build(skin));
    return result;
}

}  // namespace

PlayerMutantsStorageLoad PlayerMutantsStorageLoader::Load(const std::filesystem::path& path) {
    return Built(SkinsContent::Load(path));
}

PlayerMutantsStorageLoad PlayerMutantsStorageLoader::Parse(std::string_view text, std::string_view name) {
    return Built(SkinsContent::Parse(text, name));
}

PlayerMutantsStorageLoad PlayerMutantsStorageLoader::FromJson(const nlohmann::json& document, std::string_view name) {
    return Built(SkinsContent::FromJson(document, name));
}

PlayerSkinData PlayerMutantsStorageLoader::Build(const SkinContent& skin) {
    std::unique_ptr<BaseSkinLocker> locker;
    // Any type other than Level gets the default locker, so the pointer is never null, which
    // PlayerSkinData needs because its SkinLocker() dereferences it.
    if (skin.Locker == SkinLockerType::Level)
        locker = std::make_unique<LevelSkinLocker>(skin.DefaultLevel, LocalizationString(skin.UnlockOnLocal));
    else
        locker = std::make_unique<DefaultSkinLocker>();
    return PlayerSkinData(skin.Id, LocalizationString(skin.Name), skin.Look, std::move(locker), skin.Icon);
}

}  // namespace cf
