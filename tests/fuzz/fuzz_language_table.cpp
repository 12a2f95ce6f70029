// The XML language tables: any bytes give a map or a reason, never a crash.
#include "FuzzInput.h"
#include "game/frontend/localization/XMLLanguageParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const cf::LanguageParseResult result = cf::XMLLanguageParser().TryParse(cf::fuzz::Text(data, size));
    if (result.Map && !result.Error.empty()) __builtin_trap();
    return 0;
}
