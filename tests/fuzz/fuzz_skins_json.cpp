// The skins list of content/skins.json, on any bytes: it must report problems, never crash, and
// always leave a list the game can wear (the default skin in it, each id once, level locks
// complete).
#include <cstdlib>
#include <set>

#include "FuzzInput.h"
#include "game/economy/SkinsContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cf;
    const SkinsContentLoad load = SkinsContent::Parse(fuzz::Text(data, size), "skins.json");
    std::set<int> ids;
    for (const SkinContent& skin : load.Skins) {
        if (!ids.insert(skin.Id).second) std::abort();
        if (skin.Locker == SkinLockerType::Level && (skin.DefaultLevel < 0 || skin.UnlockOnLocal.empty())) std::abort();
    }
    if (!ids.contains(SkinContent::DEFAULT_ID)) std::abort();
    return 0;
}
