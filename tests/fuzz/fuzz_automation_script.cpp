// Automation scripts: every line is a command or a reported problem, never a crash.
#include "FuzzInput.h"
#include "app/window/AutomationScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cf::AutomationScript::Parse(cf::fuzz::Text(data, size), "script.txt");
    return 0;
}
