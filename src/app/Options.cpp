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
    auto* validate = app.add_option("--validate-content", o.validateContentPath,
                                    "Report every problem of the content folder DIR (default: the one in use) and exit")
                         ->expected(0, 1);
    app.add_option("--bot", o.bot, "Headless: the player bot (greedy, idle)")->capture_default_str();
    app.add_option("--level", o.level, "Headless: the level index to play (default: the stored one, or 0)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--levels", o.levels, "Headless: how many levels to play from --level on")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--time-limit", o.timeLimit, "Headless: seconds of game time before a battle is undecided")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--balance-report", o.balanceReportPath,
                   "Headless: play every level with the seeds 1 to 5 and write the balance report to FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        parsed.exitCode = app.exit(error);
    }
    o.validateContent = validate->count() > 0;
    return parsed;
}

}  // namespace cf
