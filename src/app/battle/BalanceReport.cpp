/*
 * Plays every level with every bot and seed, keeps the battles per level, and renders them as a
 * Markdown table. Play fills the level records that Markdown and FirstLevelsProven then only read,
 * so it has to run before either of them. Each battle goes through PlayOne, whether it belongs to
 * the table or to the extra search for a first win. The search's battles reach the progress
 * callback but are not added to the table's cells.
 */
#include "app/battle/BalanceReport.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/battle/HeadlessBattle.h"
#include "app/content/GameContent.h"
#include "engine/platform/StopSignal.h"

namespace cf {

namespace {

// Takes its values by copy, so sorting leaves the caller's vector as it was. An empty set gives
// 0.0, which BotCells never shows because it prints "-" instead.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // With 1, 2, 3, 4 the middle index is 2 and the median is (2 + 3) / 2 = 2.5; with three values
    // it is the one at index 1.
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

bool Stopped() { return StopSignal::Received() != 0; }

// One bot's cells of a level's row: "won/lost/undecided | median time | median turns".
std::string BotCells(const std::vector<BattleResult>& battles) {
    std::vector<double> times;
    std::vector<double> turns;
    int lost = 0;
    int undecided = 0;
    // Times and turns are gathered from won battles alone, so the size of `times` is also the win
    // count. Wins at 80 s and 90 s with 10 and 14 turns, plus one loss, give "2/1/0 | 85.0 | 12".
    for (const BattleResult& battle : battles) {
        if (battle.Outcome == BattleOutcome::Won) {
            times.push_back(battle.GameTime);
            turns.push_back(battle.Turns);
        }
        lost += battle.Outcome == BattleOutcome::Lost;
        undecided += battle.Outcome == BattleOutcome::Undecided;
    }
    return fmt::format("{}/{}/{} | {} | {}", times.size(), lost, undecided,
                       times.empty() ? "-" : fmt::format("{:.1f}", Median(times)),
                       turns.empty() ? "-" : fmt::format("{:.0f}", Median(turns)));
}

}  // namespace

BalanceReport::BalanceReport(const GameContent& content, BalanceOptions options)
    : _content(content), _options(std::move(options)) {}

// An undecided battle is no win, so running into the time limit counts against a bot just as a
// loss does.
bool BalanceReport::IsWin(const BattleResult& result) { return result.Outcome == BattleOutcome::Won; }

BattleResult BalanceReport::PlayOne(const std::string& bot, int levelIndex, std::uint64_t seed,
                                    const Progress& progress) const {
    BattleRequest request;
    request.LevelIndex = levelIndex;
    request.Seed = seed;
    request.Bot = bot;
    request.TimeLimit = _options.TimeLimit;
    BattleResult result = HeadlessBattle::Play(_content, request);
    // The callback is optional, and calling an empty std::function would throw.
    if (progress) progress(bot, result);
    return result;
}

void BalanceReport::Play(const Progress& progress) {
    // A second call replaces the earlier records rather than adding to them.
    _levels.clear();
    const int count = _content.Distributor.CurrentStorage().Count();
    // A stop signal ends every battle at its first frame; the rest would be noise.
    for (int index = 0; index < count && !Stopped(); ++index) {
        LevelRecord record;
        record.Index = index;
        for (const std::string& bot : _options.Bots) {
            // One entry per bot, in the options' order; Markdown relies on that order to put the
            // cells under the right headers. The reference stays valid because the inner loop adds
            // nothing to the outer vector.
            std::vector<BattleResult>& battles = record.Battles.emplace_back();
            for (std::uint64_t seed : _options.Seeds) {
                battles.push_back(PlayOne(bot, index, seed, progress));
                // The comparison is strict, so at equal seeds the bot listed first keeps the win.
                // If the first bot wins at seed 3, a second bot's win at seed 3 changes nothing,
                // but one at seed 2 replaces it.
                const bool earlier = !record.First || seed < record.First->Battle.Seed;
                if (IsWin(battles.back()) && earlier) record.First = FirstWin{bot, battles.back()};
            }
            // The name comes from a played battle, so without seeds it stays empty.
            if (record.Name.empty() && !battles.empty()) record.Name = battles.front().LevelName;
        }
        if (!record.First) SearchFirstWin(record, progress);
        _levels.push_back(std::move(record));
    }
}

// Seed by seed beyond the options', each bot in turn, until one wins.
void BalanceReport::SearchFirstWin(LevelRecord& record, const Progress& progress) const {
    // The maximum is taken because the seeds need not be sorted. Seeds 1 to 5 with a last search
    // seed of 40 make the search run from 6 to 40; with no seeds it starts at 1.
    const std::uint64_t highest = _options.Seeds.empty() ? 0 : *std::max_element(_options.Seeds.begin(), _options.Seeds.end());
    // The stop signal is checked between seeds, so the remaining bots still get their turn at the
    // current one. Running out of seeds leaves `First` unset, which the table shows as "none
    // found".
    for (std::uint64_t seed = highest + 1; seed <= _options.LastSearchSeed && !Stopped(); ++seed) {
        for (const std::string& bot : _options.Bots) {
            BattleResult result = PlayOne(bot, record.Index, seed, progress);
            if (IsWin(result)) {
                record.First = FirstWin{bot, std::move(result)};
                return;
            }
        }
    }
}

bool BalanceReport::FirstLevelsProven() const {
    for (const LevelRecord& level : _levels) {
        // Records are in index order, so the first one past the limit ends the check. If fewer
        // levels were played, only those are judged.
        if (level.Index >= _options.ProvenLevels) break;
        if (level.Battles.empty() || !std::all_of(level.Battles.front().begin(), level.Battles.front().end(), IsWin))
            return false;
    }
    // With no levels or no bots the loop may find nothing to object to, yet nothing has been
    // proven.
    return !_levels.empty() && !_options.Bots.empty();
}

std::string BalanceReport::Markdown() const {
    // Guards front() and back() below, which must not be called on an empty vector. The text names
    // only the first and last seed, so it reads right for an ascending run.
    const std::size_t seeds = _options.Seeds.size();
    std::string bots;
    for (const std::string& bot : _options.Bots) bots += (bots.empty() ? "" : ", ") + fmt::format("`{}`", bot);
    std::string text = "# Balance\n\n";
    text += fmt::format(
        "Every level of the level sequence in use, played by the bots {} through the pointer at the default "
        "tuning, with the seeds {} to {}. A battle counts as won when the bot wins it within {:.0f} s of game "
        "time. For each bot: the battles won, lost and undecided, and the medians over the battles won. A level "
        "that no bot won with these seeds was played with further seeds, up to {}, and the first win found is "
        "named.\n\n",
        bots, seeds ? _options.Seeds.front() : 0, seeds ? _options.Seeds.back() : 0, _options.TimeLimit,
        _options.LastSearchSeed);
    text += "Regenerate with `tools/balance_report.sh` (it runs `cellfront --headless --balance-report docs/balance.md`).\n\n";
    std::string header = "| level | name |";
    std::string rule = "|---:|---|";
    // Three columns per bot, matching the three cells BotCells joins with bars; header, rule and
    // cells must change together.
    for (const std::string& bot : _options.Bots) {
        header += fmt::format(" {0}: won/lost/undecided | {0}: median time (s) | {0}: median turns |", bot);
        rule += "---:|---:|---:|";
    }
    text += header + " first win |\n" + rule + "---|\n";
    for (const LevelRecord& level : _levels) {
        // Levels are counted from 0 in the records and from 1 in the table.
        text += fmt::format("| {} | {} |", level.Index + 1, level.Name);
        for (const std::vector<BattleResult>& battles : level.Battles) text += " " + BotCells(battles) + " |";
        const std::string firstWin =
            level.First ? fmt::format("{}, seed {}, {:.1f} s", level.First->Bot, level.First->Battle.Seed,
                                      level.First->Battle.GameTime)
                        : "none found";
        text += " " + firstWin + " |\n";
    }
    // The sentence names the first bot, so it is left out when there is none.
    if (!_options.Bots.empty())
        text += fmt::format("\nThe first {} levels won by the `{}` bot at every seed within {:.0f} s: {}.\n",
                            _options.ProvenLevels, _options.Bots.front(), _options.TimeLimit,
                            FirstLevelsProven() ? "yes" : "no");
    return text;
}

}  // namespace cf
