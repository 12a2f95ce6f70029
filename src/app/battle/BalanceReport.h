#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/battle/BattleResult.h"

namespace cf {

struct GameContent;

// How the levels are proved.
struct BalanceOptions {
    std::vector<std::string> Bots{"greedy", "casual"};  // side by side, in this order
    std::vector<std::uint64_t> Seeds{1, 2, 3, 4, 5};
    double TimeLimit = 300.0;        // seconds of game time; a later win does not count
    std::uint64_t LastSearchSeed = 40;  // a level no bot won with Seeds is tried up to this seed
    int ProvenLevels = 10;           // the first levels the first bot must win at every seed
};

// The levels played by bots: every level of the level sequence in use with every bot and seed,
// and, for a level no bot won, more seeds until one wins. The text is the same for the same
// content and tuning, so a regenerated report differs only where the balance changed.
class BalanceReport {
public:
    // Each battle as it ends, with the bot that played it; for progress lines.
    using Progress = std::function<void(const std::string& bot, const BattleResult&)>;

    BalanceReport(const GameContent& content, BalanceOptions options);

    void Play(const Progress& progress = {});

    // Markdown: a table of every level with each bot's wins and medians, then what the first
    // ProvenLevels levels show.
    std::string Markdown() const;
    // True when each of the first ProvenLevels levels was won by the first bot at every seed
    // within the limit.
    bool FirstLevelsProven() const;

private:
    struct FirstWin {
        std::string Bot;
        BattleResult Battle;
    };
    struct LevelRecord {
        int Index = 0;
        std::string Name;
        std::vector<std::vector<BattleResult>> Battles;  // by bot of the options, then by seed
        std::optional<FirstWin> First;  // the win of the lowest seed, also beyond the options'
    };

    BattleResult PlayOne(const std::string& bot, int levelIndex, std::uint64_t seed, const Progress& progress) const;
    void SearchFirstWin(LevelRecord& record, const Progress& progress) const;
    static bool IsWin(const BattleResult& result);

    const GameContent& _content;
    BalanceOptions _options;
    std::vector<LevelRecord> _levels;
};

}  // namespace cf
