// Remote tuning values: the JSON document of --remote-config as the tuning table reads it, and
// the two text syntaxes inside it, the per-level chance lists and the skin sequence.
#include <cmath>

#include "FuzzInput.h"
#include "engine/json/JsonFile.h"
#include "game/flow/DVR.h"
#include "game/flow/EnemyCustomerExtensions.h"
#include "game/flow/SkinLevelPurposesSequence.h"
#include "publisher/local/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cf;
    const fuzz::Choice choice = fuzz::Choose(fuzz::Text(data, size), 3);
    switch (choice.Which) {
        case 0: {
            const JsonLoadResult parsed = JsonFile::Parse(choice.Rest, "remote.json");
            DVR::Fill(parsed ? RemoteConfig::FromJson(*parsed.Document, "remote.json") : RemoteConfig());
            // Whatever came, the timing factors stay usable.
            if (!(DVR::GROWTH_SPEED_FACTOR > 0.0) || !(DVR::ATTACK_INTERVAL_FACTOR > 0.0) || !std::isfinite(DVR::START_LEVEL))
                __builtin_trap();
            DVR::List();
            break;
        }
        case 1: EnemyCustomerExtensions::SplitFloats(choice.Rest); break;
        default: SkinLevelPurposesSequence::Parse(choice.Rest); break;
    }
    return 0;
}
