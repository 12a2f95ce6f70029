// What a run is played from, a script or a recording: every line is a command or a reported
// problem, every recording is read or refused with a message, never a crash.
#include "FuzzInput.h"
#include "app/replay/ReplayFormat.h"
#include "app/window/AutomationScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = cf::fuzz::Text(data, size);
    cf::AutomationScript::Parse(text, "script.txt");
    cf::ReplayFormat::Read(text, "run.cfreplay");
    return 0;
}
