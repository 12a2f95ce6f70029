/*
 * Turns script text into a list of commands and a list of problems. Parse cuts the text into
 * lines, Words splits each line at blanks, and ParseLine checks the words against the verb's form
 * and returns either a command or the reason for refusing it. Commands whose text may hold spaces
 * go back to the raw line through Rest, while the others read their words as numbers. One bad line
 * never stops the lines after it.
 */
#include "app/window/AutomationScript.h"

#include <charconv>
#include <cmath>

#include <SDL_keyboard.h>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace cf {
namespace {

// The words are views into the line, valid only as long as the script text is. A carriage return
// counts as a blank, so Windows line endings leave no trace.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = line.find_first_of(" \t\r", start);
        words.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return words;
}

// What follows the command word, trimmed: key names ("AC Back") and paths may hold spaces.
std::string_view Rest(std::string_view line, std::string_view command) {
    // Only blanks can stand before the verb, so the first match is the verb itself, even if its
    // text comes again later in the line.
    std::string_view rest = line.substr(line.find(command) + command.size());
    const std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    rest.remove_prefix(start);
    // In "key \r" only the carriage return is left here; nothing is found, and npos + 1 wraps to
    // 0, which gives an empty text.
    const std::size_t end = rest.find_last_not_of(" \t\r");
    return rest.substr(0, end + 1);
}

std::optional<double> Number(std::string_view word) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be a number: "1.5s" stops early and is refused. from_chars also
    // accepts "inf" and "nan", which the finite check turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The command of one line, or the reason it is not one.
struct LineParse {
    std::optional<ScriptCommand> Command;
    std::string Problem;
};

LineParse Fail(std::string problem) { return {std::nullopt, std::move(problem)}; }

std::optional<std::vector<double>> Numbers(const std::vector<std::string_view>& words) {
    std::vector<double> values;
    // Starts at 1 to pass over the verb. One word that is no number spoils the whole line.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto value = Number(words[i]);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// Expects at least one word. The line must be the one the words were cut from, since Rest searches
// it for the verb.
LineParse ParseLine(std::string_view line, const std::vector<std::string_view>& words) {
    const std::string_view verb = words.front();
    ScriptCommand command;
    if (verb == "quit") {
        if (words.size() != 1) return Fail("quit takes nothing after it");
        command.Type = ScriptCommand::Kind::Quit;
        return {command, {}};
    }
    if (verb == "key" || verb == "screenshot") {
        command.Type = verb == "key" ? ScriptCommand::Kind::Key : ScriptCommand::Kind::Screenshot;
        command.Text = std::string(Rest(line, verb));
        if (command.Text.empty()) return Fail(std::string(verb) + (verb == "key" ? " needs a key name" : " needs a file path"));
        // A misspelt key would be pressed as nothing at all.
        if (command.Type == ScriptCommand::Kind::Key && SDL_GetKeyFromName(command.Text.c_str()) == SDLK_UNKNOWN)
            return Fail("key: '" + command.Text + "' is not a key name (SDL's names: Escape, Space, AC Back, ...)");
        return {command, {}};
    }
    if (verb != "wait" && verb != "tap" && verb != "drag") return Fail("unknown command '" + std::string(verb) + "'");
    const auto numbers = Numbers(words);
    if (!numbers) return Fail(std::string(verb) + " takes numbers only");
    const std::vector<double>& n = *numbers;
    if (verb == "wait") {
        if (n.size() != 1 || n[0] < 0.0) return Fail("wait takes one duration in seconds, 0 or more");
        command.Type = ScriptCommand::Kind::Wait;
        command.Seconds = n[0];
        return {command, {}};
    }
    const bool tap = verb == "tap";
    // A drag needs two points or more and a duration, so an odd count of at least 5: "drag 10 20
    // 30 40 0.5" has 5 numbers, while 6 would leave a coordinate without its pair.
    if (tap ? n.size() != 2 : (n.size() < 5 || n.size() % 2 == 0))
        return Fail(tap ? "tap takes X Y" : "drag takes X1 Y1 X2 Y2 [X3 Y3 ...] SECONDS");
    // For a drag the last number is the duration, not a coordinate: of the 5 above, 4 make two
    // points and 0.5 becomes Seconds.
    const std::size_t coordinates = tap ? n.size() : n.size() - 1;
    for (std::size_t i = 0; i < coordinates; i += 2)
        command.Points.emplace_back(static_cast<float>(n[i]), static_cast<float>(n[i + 1]));
    command.Type = tap ? ScriptCommand::Kind::Tap : ScriptCommand::Kind::Drag;
    if (!tap) {
        command.Seconds = n.back();
        if (command.Seconds <= 0.0) return Fail("a drag lasts more than 0 seconds");
    }
    return {command, {}};
}

}  // namespace

AutomationScript AutomationScript::Parse(std::string_view text, std::string_view name) {
    AutomationScript script;
    int number = 0;
    std::size_t at = 0;
    // With <= the text after the last line break is a line too. "quit\n" gives "quit" and then an
    // empty line, which is skipped; at becomes 6, past the size of 5, and the loop ends.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before the skip, so blank lines and comments keep the numbers in step with the
        // file.
        ++number;
        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || words.front().starts_with('#')) continue;
        LineParse parsed = ParseLine(line, words);
        if (parsed.Command) {
            parsed.Command->Line = number;
            script.Commands.push_back(std::move(*parsed.Command));
        } else {
            script.Problems.push_back(std::string(name) + ":" + std::to_string(number) + ": " + parsed.Problem);
        }
    }
    return script;
}

std::optional<AutomationScript> AutomationScript::Load(const std::filesystem::path& file) {
    TextFileRead read = ReadTextFile(file);
    if (!read) {
        Log::Error("Can't read the automation script " + file.string() + ": " + read.Error);
        return std::nullopt;
    }
    // Only an unreadable file gives none. Bad lines still return a script, with the file's path
    // heading each problem.
    return Parse(*read.Text, file.string());
}

}  // namespace cf
