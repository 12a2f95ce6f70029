// Values read back from the preferences store, which may hold any text: the skins list
// ("SKINS"), the upgrade levels ("UPGRADELEVELS") and the stored date-times.
#include "FuzzInput.h"
#include "engine/json/JsonSerializer.h"
#include "framework/storage/UniversalSortableTime.h"
#include "game/flow/GameStorage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cf;
    const fuzz::Choice choice = fuzz::Choose(fuzz::Text(data, size), 3);
    switch (choice.Which) {
        case 0: JsonSerializer::FromJson<SkinsList>(choice.Rest); break;
        case 1: JsonSerializer::FromJson<UpgradeLevelDictionary>(choice.Rest); break;
        default: {
            // A date read back must write as the same text.
            const auto time = UniversalSortableTime::Parse(choice.Rest);
            if (time && UniversalSortableTime::Format(*time) != choice.Rest) __builtin_trap();
            break;
        }
    }
    return 0;
}
