#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "app/window/LanguageOption.h"

namespace cf {

ParsedOptions ParseOptions(int argc, char** argv) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    CLI::App app{"cellfront: a strategy game of territory capture"};
    app.add_flag("--demo", o.demo, "Run the runtime's demo");
    app.add_flag("--headless", o.headless, "Run without a window, as fast as the CPU allows");
    app.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::PositiveNumber);
    app.add_option("--seed", o.seed, "Seed of the run's random source");
    // An empty path would quietly fall back to the player's own save.
    app.add_option("--prefs", o.prefsPath, "Preferences file (default: $XDG_DATA_HOME/cellfront/prefs.db)")
        ->check(CLI::Validator(
            [](const std::string& path) {
                return path.empty() ? std::string("an empty path names no file (leave --prefs out for the player's save)")
                                    : std::string();
            },
            "FILE"));
    app.add_option("--log", o.logPath, "Also write the log to this file");
    app.add_option("--screenshot", o.screenshotPath, "Save a PNG of the window when the run stops");
    app.add_option("--content", o.contentPath, "The content folder (default: the one beside the program)");
    auto* validate = app.add_option("--validate-content", o.validateContentPath,
                                    "Report every problem of the content folder DIR (default: the one in use) and exit")
                         ->expected(0, 1);
    auto* bot = app.add_option("--bot", o.bot, "The player bot (greedy, idle); in a window it plays along")
                    ->capture_default_str();
    app.add_option("--level", o.level, "The level index to play, saved before start-up (default: the saved one, or 0)")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--battle-only", o.battleOnly,
                 "Headless: play each level as a lone battle, without the menus, windows and adverts");
    app.add_option("--levels", o.levels, "Headless: how many levels to play from --level on")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--time-limit", o.timeLimit, "Headless: seconds of game time before a battle is undecided")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--balance-report", o.balanceReportPath,
                   "Headless: play every level with the seeds 1 to 5 and write the balance report to FILE");
    app.add_option("--lang", o.lang, "Language of the texts: zh or en (default: the device's)")
        ->check(CLI::Validator(LanguageOption::Check, "zh|en"));
    app.add_option("--script", o.scriptPath, "Play the automation script FILE after start-up (see the README)");
    app.add_flag("--frame-stats", o.frameStats, "Print the median and 95th percentile frame times at the end");
    app.add_option("--remote-config", o.remoteConfigPath, "Remote tuning values: a JSON object from remote key to value");
    app.add_option("--ads", o.ads, "Advert provider: none or simulated")->check(CLI::IsMember({"none", "simulated"}));
    app.add_option("--analytics", o.analyticsPath, "Append every analytics and statistics event to this file");
    app.add_option("--channel", o.channel, "The store channel name");
    app.add_flag("--offline", o.offline, "The platform reports no network, as a phone without one would");
    app.add_option("--event-log", o.eventLogPath, "Write every event of the game to this file, one JSON line each");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        parsed.exitCode = app.exit(error);
    }
    o.validateContent = validate->count() > 0;
    o.botChosen = bot->count() > 0;
    return parsed;
}

}  // namespace cf
