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
    std::string prefsPath;      // empty: not given, the default preferences file (an empty --prefs is refused)
    std::string logPath;        // empty: log to stderr only
    std::string screenshotPath; // empty: no screenshot at the end
    std::string eventLogPath;   // non-empty: the game's events go here, one JSON line each
    std::string contentPath;    // empty: the content folder found beside the program

    // Content check: report every problem of a content folder and exit.
    bool validateContent = false;
    std::string validateContentPath;  // empty: the content folder in use

    // Headless play: the whole game, menus and adverts included, unless battleOnly.
    bool battleOnly = false;          // each level as a lone battle, as the balance report plays them
    bool bonuses = false;             // battle-only: the levels offer their bonuses and the bot takes them
    bool noUpgrades = false;          // headless: the bot buys no upgrades (to weigh what they are worth)
    std::string bot = "greedy";       // the player bot (PlayerBots::Names())
    std::optional<int> level;         // the level index to play; unset: the stored one, or 0
    int levels = 1;                   // how many levels to play from there, one after the other
    double timeLimit = 600.0;         // seconds of game time before a battle counts as undecided
    std::string balanceReportPath;    // non-empty: play every level for the balance report, write it here

    // The window.
    bool botChosen = false;           // --bot was given: the bot plays along in the window too
    std::string lang;                 // "zh" or "en"; empty: the device's language
    std::string scriptPath;           // non-empty: play this automation script after start-up
    bool frameStats = false;          // print the frame times when the run ends
    bool debug = false;               // the debug overlay's access point shows from the start
    std::string recordPath;           // non-empty: record the run to this file too (see docs/replays.md)
    std::string replayPath;           // non-empty: play this recording back, in the window or headless

    // The publisher services of this build.
    std::string remoteConfigPath;     // JSON object of remote tuning values; empty: the defaults
    std::string ads = "simulated";    // "none" or "simulated"
    std::string store = "simulated";  // "none" or "simulated"
    std::string analyticsPath;        // non-empty: append every analytics event here as a JSON line
    std::string channel = "desktop";  // the store channel name
    bool offline = false;             // the platform reports no network (the no-network window may block)
    std::string timeServer;           // http(s) address asked for the trusted time; empty: content/time.json's
};

// Parses argv. Returns the options, or an exit code when the run should end at once
// (--help, or a bad option, which CLI11 has already reported).
struct ParsedOptions {
    Options options;
    std::optional<int> exitCode;
};
ParsedOptions ParseOptions(int argc, char** argv);

}  // namespace cf
