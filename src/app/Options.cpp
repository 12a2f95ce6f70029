#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace cf {

ParsedOptions ParseOptions(int argc, char** argv) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    CLI::App app{"cellfront: a strategy game of territory capture"};
    app.add_flag("--demo", o.demo, "Run the runtime's demo");
    app.add_flag("--headless", o.headless, "Run without a window, as fast as the CPU allows");
    app.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::PositiveNumber);
    app.add_option("--seed", o.seed, "Seed of the run's random source");
    app.add_option("--prefs", o.prefsPath, "Preferences file (default: $XDG_DATA_HOME/cellfront/prefs.db)");
    app.add_option("--log", o.logPath, "Also write the log to this file");
    app.add_option("--screenshot", o.screenshotPath, "Save a PNG of the window when the run stops");
    app.add_option("--content", o.contentPath, "The content folder (default: the one beside the program)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        parsed.exitCode = app.exit(error);
    }
    return parsed;
}

}  // namespace cf
