#include "app/battle/BalanceReport.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/battle/HeadlessBattle.h"
#include "app/content/GameContent.h"
#include "engine/platform/StopSignal.h"

namespace cf {

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

BalanceReport::BalanceReport(const GameContent& content, BalanceOptions options)
    : _content(content), _options(std::move(options)) {}

bool BalanceReport::IsWin(const BattleResult& result) { return result.Outcome == BattleOutcome::Won; }

BattleResult BalanceReport::PlayOne(int levelIndex, std::uint64_t seed, const Progress& progress) const {
    BattleRequest request;
    request.LevelIndex = levelIndex;
    request.Seed = seed;
    request.Bot = _options.Bot;
    request.TimeLimit = _options.TimeLimit;
    BattleResult result = HeadlessBattle::Play(_content, request);
    if (progress) progress(result);
    return result;
}

void BalanceReport::Play(const Progress& progress) {
    _levels.clear();
    const int count = _content.Distributor.CurrentStorage().Count();
    // A stop signal ends every battle at its first frame; the rest would be noise.
    for (int index = 0; index < count && StopSignal::Received() == 0; ++index) {
        LevelRecord record;
        record.Index = index;
        for (std::uint64_t seed : _options.Seeds) {
            record.Battles.push_back(PlayOne(index, seed, progress));
            if (!record.FirstWin && IsWin(record.Battles.back())) record.FirstWin = record.Battles.back();
        }
        const std::uint64_t highest = _options.Seeds.empty() ? 0 : *std::max_element(_options.Seeds.begin(), _options.Seeds.end());
        for (std::uint64_t seed = highest + 1; !record.FirstWin && seed <= _options.LastSearchSeed && StopSignal::Received() == 0; ++seed) {
            BattleResult result = PlayOne(index, seed, progress);
            if (IsWin(result)) record.FirstWin = result;
        }
        record.Name = record.Battles.empty() ? "" : record.Battles.front().LevelName;
        _levels.push_back(std::move(record));
    }
}

bool BalanceReport::FirstLevelsProven() const {
    for (const LevelRecord& level : _levels) {
        if (level.Index >= _options.ProvenLevels) break;
        if (!std::all_of(level.Battles.begin(), level.Battles.end(), IsWin)) return false;
    }
    return !_levels.empty();
}

std::string BalanceReport::Markdown() const {
    const std::size_t seeds = _options.Seeds.size();
    std::string text = "# Balance\n\n";
    text += fmt::format(
        "Every level of the level sequence in use, played by the `{}` bot through the pointer at the default "
        "tuning, with the seeds {} to {}. A battle counts as won when the bot wins it within {:.0f} s of game "
        "time. The medians are over the battles won. A level that no seed of these won was played with further "
        "seeds, up to {}, and the first win found is named.\n\n",
        _options.Bot, seeds ? _options.Seeds.front() : 0, seeds ? _options.Seeds.back() : 0, _options.TimeLimit,
        _options.LastSearchSeed);
    text += "Regenerate with `tools/balance_report.sh` (it runs `cellfront --headless --bot " + _options.Bot +
            " --balance-report docs/balance.md`).\n\n";
    text += fmt::format("| level | name | wins of {} | lost | undecided | median time (s) | median turns | first win |\n", seeds);
    text += "|---:|---|---:|---:|---:|---:|---:|---|\n";
    for (const LevelRecord& level : _levels) {
        std::vector<double> times;
        std::vector<double> turns;
        int lost = 0;
        int undecided = 0;
        for (const BattleResult& battle : level.Battles) {
            if (IsWin(battle)) {
                times.push_back(battle.GameTime);
                turns.push_back(battle.Turns);
            }
            lost += battle.Outcome == BattleOutcome::Lost;
            undecided += battle.Outcome == BattleOutcome::Undecided;
        }
        const std::string firstWin =
            level.FirstWin ? fmt::format("seed {}, {:.1f} s", level.FirstWin->Seed, level.FirstWin->GameTime) : "none found";
        text += fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} |\n", level.Index + 1, level.Name, times.size(), lost,
                            undecided, times.empty() ? "-" : fmt::format("{:.1f}", Median(times)),
                            turns.empty() ? "-" : fmt::format("{:.0f}", Median(turns)), firstWin);
    }
    text += fmt::format("\nThe first {} levels won at every seed within {:.0f} s: {}.\n", _options.ProvenLevels,
                        _options.TimeLimit, FirstLevelsProven() ? "yes" : "no");
    return text;
}

}  // namespace cf
