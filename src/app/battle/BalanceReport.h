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
    std::string Bot = "greedy";
    std::vector<std::uint64_t> Seeds{1, 2, 3, 4, 5};
    double TimeLimit = 300.0;        // seconds of game time; a later win does not count
    std::uint64_t LastSearchSeed = 40;  // a level never won with Seeds is tried up to this seed
    int ProvenLevels = 10;           // the first levels that must be won at every seed
};

// The levels played by a bot: every level of the level sequence in use with every seed, and,
// for a level never won, more seeds until one wins. The text is the same for the same content
// and tuning, so a regenerated report differs only where the balance changed.
class BalanceReport {
public:
    // Each battle as it ends; for progress lines.
    using Progress = std::function<void(const BattleResult&)>;

    BalanceReport(const GameContent& content, BalanceOptions options);

    void Play(const Progress& progress = {});

    // Markdown: a table of every level, then what the first ProvenLevels levels show.
    std::string Markdown() const;
    // True when each of the first ProvenLevels levels was won at every seed within the limit.
    bool FirstLevelsProven() const;

private:
    struct LevelRecord {
        int Index = 0;
        std::string Name;
        std::vector<BattleResult> Battles;  // one per seed of the options
        std::optional<BattleResult> FirstWin;  // the win of the lowest seed, also beyond the options'
    };

    BattleResult PlayOne(int levelIndex, std::uint64_t seed, const Progress& progress) const;
    static bool IsWin(const BattleResult& result);

    const GameContent& _content;
    BalanceOptions _options;
    std::vector<LevelRecord> _levels;
};

}  // namespace cf
