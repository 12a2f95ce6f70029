#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace cf {

// One line of an automation script.
struct ScriptCommand {
    enum class Kind {
        Wait,        // Seconds of real time pass
        Tap,         // press and release at Points[0]
        Drag,        // press at Points[0], move through the others over Seconds, release at the last
        Key,         // the key Text is pressed
        Screenshot,  // the next drawn frame is saved as the PNG Text
        Quit,        // the run ends
    };

    Kind Type = Kind::Wait;
    double Seconds = 0.0;          // real (unscaled) seconds: the wait, or the drag's duration
    std::vector<glm::vec2> Points; // window pixels
    std::string Text;              // the key name or the screenshot path
    int Line = 0;                  // 1-based line of the script it came from
};

// An automation script read from text, one command a line:
//   wait SECONDS | tap X Y | drag X1 Y1 X2 Y2 [X3 Y3 ...] SECONDS | key NAME | screenshot PATH | quit
// Blank lines and lines starting with '#' are skipped. A bad line is left out and reported as
// "<name>:<line>: <what>"; the good ones are kept in order.
struct AutomationScript {
    std::vector<ScriptCommand> Commands;
    std::vector<std::string> Problems;

    static AutomationScript Parse(std::string_view text, std::string_view name);
    // The file's script; none when it can't be read (the reason is logged).
    static std::optional<AutomationScript> Load(const std::filesystem::path& file);
};

}  // namespace cf
