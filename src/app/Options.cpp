/*
 * Turns the command line into an Options value with CLI11. Options are bound to fields of the
 * result, or to a local string for --bonuses, so parsing writes them directly, after the
 * validators have seen the raw text. Fields that depend on whether an option was typed, or on the
 * --bonuses text, are filled in after the parse. Errors and help requests share one catch that
 * sets the exit code, so a caller has to look at that code before using the options.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/window/LanguageOption.h"
#include "game/flow/GameTimeController.h"

namespace cf {
namespace {

// Whole numbers from `low` to `high`, read strictly (no sign on an unsigned value, nothing past
// the type's range, nothing after the digits), so "-1" or a 25-digit seed is an error, not a
// wrapped or saturated number. CLI11's own ranges print their bounds as floating point.
template <class T>
CLI::Validator WholeNumberIn(T low, T high) {
    // CLI11 takes an empty string from a validator as a pass and other text as the error message.
    // The bounds are captured by value because the validator is used after this function has
    // returned.
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            T value{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The error code catches text without digits and numbers too big for T; the end
            // pointer catches leftovers, as "12x" stops at the x and "1e3" at the e. Only then is
            // the value worth comparing with the bounds.
            if (error == std::errc() && end == text.data() + text.size() && value >= low && value <= high) return {};
            return fmt::format("must be a whole number from {} to {}, not '{}'", low, high, text);
        },
        fmt::format("from {} to {}", low, high));
}

// Seconds above 0 and at most `high`; "nan" and "inf" parse as numbers but are none.
CLI::Validator SecondsUpTo(double high) {
    return CLI::Validator(
        [high](std::string& text) -> std::string {
            double value = 0.0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // An exponent counts as part of the number here, so "1e3" gives 1000. 0 is refused,
            // while the upper bound itself is accepted.
            if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value > 0.0 &&
                value <= high)
                return {};
            return fmt::format("must be a number of seconds above 0 and at most {}, not '{}'", high, text);
        },
        fmt::format("above 0, at most {}", high));
}

// Far more than any run plays; bounds the loops of a headless run over levels.
constexpr int MAX_LEVEL_INDEX = 1'000'000;
constexpr std::uint64_t MAX_FRAMES = 1'000'000'000'000;  // over 500 years at 60 frames a second
constexpr double MAX_TIME_LIMIT = 1'000'000.0;           // seconds of game time, over 11 days

}  // namespace

ParsedOptions ParseOptions(int argc, char** argv) {
    ParsedOptions parsed;
    // The options keep references into parsed, and one to the local bonuses, so both have to stay
    // in place until parse has run.
    Options& o = parsed.options;
    CLI::App app{"cellfront: a strategy game of territory capture"};
    app.add_flag("--demo", o.demo, "Run the runtime's demo");
    app.add_flag("--headless", o.headless, "Run without a window, as fast as the CPU allows");
    app.add_option("--frames", o.frames, "Stop after N frames")->check(WholeNumberIn<std::uint64_t>(1, MAX_FRAMES));
    // The range is the whole type, so the check matters for its strict reading:
    // 18446744073709551615 passes, one more is refused.
    app.add_option("--seed", o.seed, "Seed of the run's random source")
        ->check(WholeNumberIn<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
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
    auto* bot = app.add_option("--bot", o.bot, "The player bot (greedy, casual, idle); in a window it plays along")
                    ->capture_default_str();
    app.add_option("--level", o.level, "The level index to play, saved before start-up (default: the saved one, or 0)")
        ->check(WholeNumberIn(0, MAX_LEVEL_INDEX));
    auto* battleOnly = app.add_flag("--battle-only", o.battleOnly,
                                    "Headless: play each level as a lone battle, without the menus, windows and adverts");
    // Holds the text until the parse is over, when it becomes a bool. It needs its value before
    // capture_default_str copies it into the help. IsMember minds case, so "ON" is an error and
    // not a silent off.
    std::string bonuses = "off";
    app.add_option("--bonuses", bonuses,
                   "With --battle-only: on plays the levels' bonuses, each taken by the bot at once; off (the default) none")
        ->check(CLI::IsMember({"on", "off"}))
        ->needs(battleOnly)
        ->capture_default_str();
    app.add_flag("--no-upgrades", o.noUpgrades,
                 "Headless: the bot buys no upgrades on the main menu (to weigh what they are worth)");
    app.add_option("--levels", o.levels, "Headless: how many levels to play from --level on")
        ->check(WholeNumberIn(1, MAX_LEVEL_INDEX))
        ->capture_default_str();
    app.add_option("--time-limit", o.timeLimit, "Headless: seconds of game time before a battle is undecided")
        ->check(SecondsUpTo(MAX_TIME_LIMIT))
        ->capture_default_str();
    app.add_option("--balance-report", o.balanceReportPath,
                   "Headless: play every level with the seeds 1 to 5 and write the balance report to FILE");
    app.add_option("--lang", o.lang, "Language of the texts: zh or en (default: the device's)")
        ->check(CLI::Validator(LanguageOption::Check, "zh|en"));
    app.add_option("--script", o.scriptPath, "Play the automation script FILE after start-up (see the README)");
    app.add_flag("--frame-stats", o.frameStats, "Print the median and 95th percentile frame times at the end");
    app.add_flag("--debug", o.debug, "Show the debug overlay's access point from the start (F1 or ` opens the overlay)");
    app.add_option("--remote-config", o.remoteConfigPath, "Remote tuning values: a JSON object from remote key to value");
    app.add_option("--ads", o.ads, "Advert provider: none or simulated")->check(CLI::IsMember({"none", "simulated"}));
    app.add_option("--store", o.store, "Store: none or simulated (purchases confirmed in the window)")
        ->check(CLI::IsMember({"none", "simulated"}));
    app.add_option("--analytics", o.analyticsPath, "Append every analytics and statistics event to this file");
    app.add_option("--channel", o.channel, "The store channel name");
    app.add_flag("--offline", o.offline, "The platform reports no network, as a phone without one would");
    app.add_option("--time-server", o.timeServer, "Ask this https:// address for the trusted time")
        ->check(CLI::Validator([](std::string& url) { return GameTimeSettings::AddressProblem(url); }, "URL"));
    app.add_option("--event-log", o.eventLogPath, "Write every event of the game to this file, one JSON line each");
    // A replay's input, seed, level and save are the recording's own.
    auto* record = app.add_option("--record", o.recordPath, "Record the run in the window to FILE, to replay it")
                       ->excludes("--headless");
    // A name given to excludes is looked up at once, and an option not yet registered makes it
    // throw outside the try below, so this has to come after the options it names. An exclusion
    // holds whichever option is typed first. --bonuses needs no entry, since it requires
    // --battle-only, which is listed.
    app.add_option("--replay", o.replayPath, "Play the recording FILE back, in the window or with --headless")
        ->excludes(record)
        ->excludes(bot)
        ->excludes("--script")
        ->excludes("--level")
        ->excludes("--seed")
        ->excludes("--battle-only")
        ->excludes("--balance-report")
        ->excludes("--lang")
        ->excludes("--debug")
        ->excludes("--offline")
        ->excludes("--ads")
        ->excludes("--store")
        ->excludes("--channel")
        ->excludes("--remote-config")
        ->excludes("--time-server");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A help request lands here too, as CLI11 throws for it; exit prints the help or the error
        // and returns the code, 0 for help. Control then carries on below, so the options returned
        // may be only partly filled.
        parsed.exitCode = app.exit(error);
    }
    o.bonuses = bonuses == "on";
    // The folder may be left out, so the path alone can't show a bare --validate-content; the
    // count can.
    o.validateContent = validate->count() > 0;
    // True even when the name typed is the default one, which o.bot could not tell.
    o.botChosen = bot->count() > 0;
    return parsed;
}

}  // namespace cf
