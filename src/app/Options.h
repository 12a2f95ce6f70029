#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cf {

// Everything the command line can set. Defaults are the normal game.
struct Options {
    bool demo = false;          // run the runtime's demo instead of the game
    bool headless = false;      // no window: fixed steps as fast as the CPU allows
    std::optional<std::uint64_t> frames;  // stop after this many frames
    std::uint64_t seed = 1;     // the run's random seed
    std::string prefsPath;      // empty: the default preferences file
    std::string logPath;        // empty: log to stderr only
    std::string screenshotPath; // empty: no screenshot at the end
    std::string contentPath;    // empty: the content folder found beside the program
};

// Parses argv. Returns the options, or an exit code when the run should end at once
// (--help, or a bad option, which CLI11 has already reported).
struct ParsedOptions {
    Options options;
    std::optional<int> exitCode;
};
ParsedOptions ParseOptions(int argc, char** argv);

}  // namespace cf
